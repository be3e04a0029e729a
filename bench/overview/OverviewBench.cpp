// Measures the nights overview on a 1 GiB recording of 126 nights and prints
// each figure beside its budget:
//   overview_bench [FOLDER]   (the recording is made there once; default
//                              /tmp/dormivo-bench, shared with analysis_bench)
// Each run is a child process of its own, so its peak memory is its own.
#include "analysis/overview/NightsOverview.h"
#include "analysis/overview/OverviewWorker.h"
#include "bench/analysis/RecordingGenerator.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace dormivo;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr double kCompleteBudget = 1.5;
constexpr double kMemoryBudgetMiB = 150;

// What a child process measured, sent back through a pipe.
struct Figures {
    double firstNightMs = 0; // from the start to the first night's figures (shown)
    double completeMs = 0;   // from the start to the end of the run
    double cpuMs = 0;        // user and system time of the child
    double longestStallMs = 0;
    std::size_t nights = 0;
    bool ok = false;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double cpuMsOf(const rusage& usage) {
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The worker alone, as a program without a display would use it.
Figures workerRun(const std::string& path) {
    Figures f;
    const std::atomic<bool> cancelled{false};
    const auto start = Clock::now();
    const OverviewOutcome outcome = computeOverview(path, cancelled,
                                                    {.night =
                                                         [&](const OverviewNight&) {
                                                             if (f.nights++ == 0)
                                                                 f.firstNightMs = msSince(start);
                                                         },
                                                     .progress = {},
                                                     .finished = {}});
    f.completeMs = msSince(start);
    f.ok = outcome == OverviewOutcome::Done;
    return f;
}

// The window offscreen: the nights count once the window holds them, and a
// timer that should fire every 5 ms shows how long the window's thread was
// ever kept from answering.
Figures windowRun(const std::string& path) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The offscreen platform's notes would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "overview_bench";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    StringTable strings;
    NightsOverview overview(strings);
    overview.resize(1366, 700);
    overview.show();
    QApplication::processEvents();

    Figures f;
    QTimer beat;
    auto lastBeat = Clock::now();
    QObject::connect(&beat, &QTimer::timeout, [&] {
        f.longestStallMs = std::max(f.longestStallMs, msSince(lastBeat) - beat.interval());
        lastBeat = Clock::now();
    });
    beat.start(5);
    const auto start = Clock::now();
    overview.open(QString::fromStdString(path));
    while (overview.running()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (f.firstNightMs == 0 && !overview.nights().empty())
            f.firstNightMs = msSince(start);
    }
    f.completeMs = msSince(start);
    f.nights = overview.nights().size();
    f.ok = f.nights > 0;
    return f;
}

// Runs `measure` in a child process; its figures, cpu time and peak memory.
template <typename Measure> Figures inChild(Measure measure, long& peakKiB) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        const Figures f = measure();
        const ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == sizeof f ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    const bool got = pid > 0 && read(fds[0], &f, sizeof f) == sizeof f;
    close(fds[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0 || !got)
        return {};
    f.cpuMs = cpuMsOf(usage);
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
    return f;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Summary {
    double firstNightMs = 0;
    double completeMs = 0;
    double cpuMs = 0;
    double longestStallMs = 0;
    std::size_t nights = 0;
    long peakKiB = 0;
    bool ok = true;
};

template <typename Measure> Summary measure(Measure run) {
    Summary s;
    std::vector<double> first, complete, cpu;
    for (int i = 0; i < kRuns; ++i) {
        const Figures f = inChild(run, s.peakKiB);
        s.ok = s.ok && f.ok;
        first.push_back(f.firstNightMs);
        complete.push_back(f.completeMs);
        cpu.push_back(f.cpuMs);
        s.longestStallMs = std::max(s.longestStallMs, f.longestStallMs);
        s.nights = f.nights;
    }
    s.firstNightMs = median(first);
    s.completeMs = median(complete);
    s.cpuMs = median(cpu);
    return s;
}

const char* verdict(bool met) {
    return met ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string path = bench::yearRecording(folder.string(), "overview_bench");
    if (path.empty())
        return 2;
    long warmKiB = 0;
    inChild([&] { return workerRun(path); }, warmKiB); // brings the file into the cache

    const Summary worker = measure([&] { return workerRun(path); });
    const Summary window = measure([&] { return windowRun(path); });
    if (!worker.ok || !window.ok) {
        std::fprintf(stderr, "overview_bench: a run failed\n");
        return 2;
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("recording %s: %.2f GiB, %zu nights; median of %d runs, file in the cache\n"
                "load average %.2f on %ld processors; wall time decides, cpu time in brackets\n\n",
                path.c_str(), static_cast<double>(std::filesystem::file_size(path)) / (1 << 30),
                window.nights, kRuns, load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const double mib = 1024.0;
    for (const auto& [name, s] : {std::pair{"worker alone (no display)", worker},
                                  std::pair{"overview window (offscreen)", window}}) {
        std::printf("%s\n"
                    "  first night                %8.1f ms\n"
                    "  all nights                 %8.3f s   (cpu %.3f s)   budget %.1f s   %s\n"
                    "  peak resident memory       %8.1f MiB                budget %.0f MiB  %s\n",
                    name, s.firstNightMs, s.completeMs / 1e3, s.cpuMs / 1e3, kCompleteBudget,
                    verdict(s.completeMs / 1e3 < kCompleteBudget), s.peakKiB / mib,
                    kMemoryBudgetMiB, verdict(s.peakKiB / mib < kMemoryBudgetMiB));
    }
    std::printf("  longest the window could not answer %5.1f ms\n", window.longestStallMs);
    return 0;
}
