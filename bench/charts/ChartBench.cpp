// Measures the night chart and prints each figure beside its budget:
//   chart_bench [FOLDER]   (the 1 GiB recording of analysis_bench is made
//                           there once; default /tmp/dormivo-bench)
#include "bench/analysis/RecordingGenerator.h"
#include "charts/DrawNight.h"
#include "layout/CanvasRule.h"
#include "layout/ScreenChart.h"
#include "ui/PageFont.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dormivo;
using Clock = std::chrono::steady_clock;

// An odd count, so the median is the single middle value, index 100.
constexpr int kDrawRuns = 201;
// Timed runs of each program, after one warm-up run that is not timed.
constexpr int kProgramRuns = 11;
// Budgets are compared with a strict less-than against the worst of the measured medians.
constexpr double kDrawBudgetMs = 3.0;
constexpr double kChartBudgetMs = 150.0;
constexpr double kPageBudgetMs = 400.0;

// The vector is taken by value, so sorting leaves the caller's copy alone. It needs at least one
// value; for even counts it takes the upper middle.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

// A full night: every cell of the head band used, snoring and pillow action
// changing every few buckets, and three link-lost stretches. With restless
// set, the mask changes from bucket to bucket, so no two neighbouring
// strokes are alike.
NightBuckets fullNight(bool restless) {
    NightBuckets night;
    night.bucketCount = kMaxBuckets;
    for (int k = 0; k < kMaxBuckets; ++k) {
        // 65 buckets in three stretches (30, 30 and 5) get level 8, outside the 0..5 cycle used
        // elsewhere.
        const bool lost = (k >= 200 && k < 230) || (k >= 610 && k < 640) || (k >= 1000 && k < 1005);
        night.snoreLevels[k] = lost ? 8 : (k / 3) % 6;
        night.actionStates[k] = (k / 5) % 8;
        // Values stay below 4096, so three hex digits and the NUL fit in 4 bytes; without
        // restless, every bucket gets the same full mask.
        std::snprintf(night.sensorMaskTexts[k].data(), 4, "%x",
                      restless ? (k * 2731) % 4096 : 0xfff);
        // Bucket k starts 30 s after 22:00. For k = 1199 this is second 115170, which gives hour
        // 31 % 24 = 7, minute 59 and second 30, or [07:59:30].
        const int seconds = 22 * 3600 + k * 30;
        char label[16];
        std::snprintf(label, sizeof label, "[%02d:%02d:%02d]", seconds / 3600 % 24,
                      seconds / 60 % 60, seconds % 60);
        night.timeLabels[k] = label;
    }
    night.rangeStart = 40;
    night.rangeEnd = 1150;
    return night;
}

// CPU time of this thread, so a busy machine shows in the wall time only.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

// Median time of one DrawNight into a window-sized picture, as the view's
// backing store holds it.
Timing drawMs(const NightBuckets& night, int canvasWidth, int scrollX, ChartSize client) {
    // The image is allocated once and refilled white before every draw, so allocation stays out of
    // the timing.
    QImage image(client.width, client.height, QImage::Format_ARGB32_Premultiplied);
    // The font is fetched outside the loop so its cost is not timed.
    const QFont font = pageFont();
    std::vector<double> times;
    std::vector<double> cpuTimes;
    for (int run = 0; run < kDrawRuns; ++run) {
        image.fill(Qt::white);
        // Timing starts before the QPainter exists and ends after end(), so painter setup and
        // teardown are counted.
        const auto start = Clock::now();
        const double cpuStart = threadCpuMs();
        QPainter painter(&image);
        // Shifting by -scrollX draws the part of the canvas scrolled into view, here the zoomed
        // range.
        painter.translate(-scrollX, 0);
        DrawNight(painter, {0, 0, client.width, client.height},
                  NightChart{night, canvasWidth, font});
        painter.end();
        cpuTimes.push_back(threadCpuMs() - cpuStart);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return {median(times), median(cpuTimes)};
}

// Wall time of a program run, or a negative number when it failed.
double runSeconds(const std::vector<std::string>& args) {
    // The pointers point into args, which outlives execv here; execv needs the trailing null
    // entry.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The clock starts before fork, so the cost of fork and exec counts in the wall time.
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // The child sends its output to /dev/null. If execv fails, it exits with 127, which the
        // parent turns into -1.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // Counts as failed when fork or waitpid fails, the child is killed by a signal, or it exits
    // nonzero.
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double programMs(const std::vector<std::string>& args) {
    // The result is discarded, so a failing warm-up is only caught by the first timed run.
    runSeconds(args); // warms the cache and the program
    std::vector<double> times;
    for (int run = 0; run < kProgramRuns; ++run) {
        const double s = runSeconds(args);
        // One failed run abandons the whole measurement.
        if (s < 0)
            return -1;
        times.push_back(s * 1000);
    }
    return median(times);
}

} // namespace

int main(int argc, char** argv) {
    // Set before QGuiApplication is built, so the bench runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";

    const ChartSize client = chartClientSize(1600, 900);
    const NightBuckets night = fullNight(false);
    const int whole = wholeNightCanvasWidth(client.width);
    const Timing wholeMs = drawMs(night, whole, 0, client);
    const Timing restlessMs = drawMs(fullNight(true), whole, 0, client);
    // A copy keeps night unchanged; the zoomed range is buckets 500 to 620, 120 buckets.
    NightBuckets zoomed = night;
    zoomed.rangeStart = 500;
    zoomed.rangeEnd = 620;
    const int zoomedWidth = *rangeCanvasWidth(client.width, zoomed.rangeStart, zoomed.rangeEnd);
    // Scrolled so that bucket 500 sits at the left of the view.
    const Timing zoomedMs = drawMs(zoomed, zoomedWidth, rangeScrollX(zoomedWidth, 500), client);

    // Written only when missing or too short; an empty path means it could not be written.
    const std::string path = bench::yearRecording(folder.string(), "chart_bench");
    if (path.empty())
        return 2;
    const std::string report = DORMIVO_REPORT_PATH;
    const std::string png = (folder / "chart.png").string();
    // Every run rewrites the same chart.png and page.pdf in the bench folder.
    const double firstNightMs = programMs({report, "--chart", png, "--night", "1", path});
    const double lastNightMs = programMs({report, "--chart", png, path});
    const double textMs = programMs({report, "--night", "1", path});
    const std::string pdf = (folder / "page.pdf").string();
    const double firstPageMs = programMs({report, "--page", pdf, "--night", "1", path});
    const double lastPageMs = programMs({report, "--page", pdf, path});
    // Any failed program ends with exit code 2 before anything is printed.
    if (firstNightMs < 0 || lastNightMs < 0 || textMs < 0 || firstPageMs < 0 || lastPageMs < 0) {
        std::fprintf(stderr, "chart_bench: dormivo-report failed\n");
        return 2;
    }

    double load[3] = {};
    // If getloadavg fails, load keeps its zeros.
    getloadavg(load, 3);
    std::printf("load average %.2f on %ld processors; wall time decides, cpu time in brackets\n\n",
                load[0], sysconf(_SC_NPROCESSORS_ONLN));
    // The verdict uses the worst of the three wall-time medians; cpu times are only shown.
    std::printf(
        "1. DrawNight, 1200 buckets with gaps and every cell, %d x %d client "
        "(1600 x 900 window), median of %d\n"
        "   whole night, all 12 cells        %7.3f ms  (cpu %.3f ms)\n"
        "   whole night, mask changing       %7.3f ms  (cpu %.3f ms)\n"
        "   120 buckets zoomed (factor 10)   %7.3f ms  (cpu %.3f ms)\n"
        "   budget                            %6.3f ms                  %s\n",
        client.width, client.height, kDrawRuns, wholeMs.wallMs, wholeMs.cpuMs, restlessMs.wallMs,
        restlessMs.cpuMs, zoomedMs.wallMs, zoomedMs.cpuMs, kDrawBudgetMs,
        verdict(std::max({wholeMs.wallMs, restlessMs.wallMs, zoomedMs.wallMs}) < kDrawBudgetMs));
    // textMs is printed only for comparison and does not affect the verdict.
    std::printf("2. dormivo-report --chart, one night of the 1 GiB recording, PNG of 1270 x 560, "
                "median of %d\n"
                "   --night 1                        %7.1f ms\n"
                "   the last night (no --night)      %7.1f ms\n"
                "   budget                            %6.1f ms                  %s\n"
                "   for comparison: --night 1 as text %6.1f ms\n",
                kProgramRuns, firstNightMs, lastNightMs, kChartBudgetMs,
                verdict(std::max(firstNightMs, lastNightMs) < kChartBudgetMs), textMs);
    std::printf("3. dormivo-report --page, one night of the 1 GiB recording, landscape A4 PDF, "
                "median of %d\n"
                "   --night 1                        %7.1f ms\n"
                "   the last night (no --night)      %7.1f ms\n"
                "   budget                            %6.1f ms                  %s\n",
                kProgramRuns, firstPageMs, lastPageMs, kPageBudgetMs,
                verdict(std::max(firstPageMs, lastPageMs) < kPageBudgetMs));
    return 0;
}
