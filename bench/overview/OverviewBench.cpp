// Measures the nights overview and prints each figure beside its budget:
//   overview_bench [FOLDER]   (the recordings are made there once; default
//                              /tmp/dormivo-bench, shared with the other benches)
// On the 1 GiB year (126 nights) and on three years of nights (3 GB, 1620
// nights), each without a night index (a fresh, empty cache folder every
// run) and with a current one: the reader alone, and the window offscreen
// until every night is drawn. Each run is a child process of its own, so its
// peak memory is its own.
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
namespace fs = std::filesystem;

constexpr int kRuns = 5;
constexpr double kNoIndexRatioBudget = 1.2;
constexpr double kIndexedBudgetMs = 300;
constexpr double kStallBudgetMs = 50;
constexpr double kMemoryBudgetMiB = 150;

// What a child process measured, sent back through a pipe.
struct Figures {
    double firstNightMs = 0; // from the start to the first night's figures (shown)
    double completeMs = 0;   // from the start to every night read (and drawn)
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

// The window offscreen: the run ends once the window holds every night and
// has drawn them, and a timer that should fire every 5 ms shows how long the
// window's thread was ever kept from answering.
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
    overview.repaint();
    f.completeMs = msSince(start);
    f.longestStallMs = std::max(f.longestStallMs, msSince(lastBeat) - beat.interval());
    f.nights = overview.plot().nights().size();
    f.ok = f.nights > 0;
    return f;
}

// Runs `measure` in a child process; its figures, cpu time and peak memory.
// A child without an index reads with a cache folder of its own, empty.
template <typename Measure>
Figures inChild(Measure measure, const std::string& cacheFolder, long& peakKiB) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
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

// Runs of one kind; without an index each run starts from an empty cache.
template <typename Measure>
Summary measure(Measure run, const fs::path& cacheFolder, bool indexed) {
    Summary s;
    std::vector<double> first, complete, cpu;
    for (int i = 0; i < kRuns; ++i) {
        if (!indexed)
            fs::remove_all(cacheFolder);
        const Figures f = inChild(run, cacheFolder.string(), s.peakKiB);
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

void print(const char* name, const Summary& s, const char* budget, bool met) {
    std::printf("  %-30s first %7.1f ms   all %8.1f ms (cpu %7.1f ms)   %-18s %s\n"
                "  %-30s peak %6.1f MiB (budget %.0f MiB %s)",
                name, s.firstNightMs, s.completeMs, s.cpuMs, budget, verdict(met), "",
                s.peakKiB / 1024.0, kMemoryBudgetMiB,
                verdict(s.peakKiB / 1024.0 < kMemoryBudgetMiB));
    if (s.longestStallMs > 0)
        std::printf("   longest unanswered %5.1f ms (budget %.0f ms) %s", s.longestStallMs,
                    kStallBudgetMs, verdict(s.longestStallMs <= kStallBudgetMs));
    std::printf("\n");
}

bool benchRecording(const std::string& path, const fs::path& cacheFolder) {
    long unused = 0;
    // The first run brings the file into the page cache.
    inChild([&] { return workerRun(path); }, cacheFolder.string(), unused);
    const Summary readerCold = measure([&] { return workerRun(path); }, cacheFolder, false);
    const Summary windowCold = measure([&] { return windowRun(path); }, cacheFolder, false);
    inChild([&] { return workerRun(path); }, cacheFolder.string(), unused); // makes the index
    const Summary readerIndexed = measure([&] { return workerRun(path); }, cacheFolder, true);
    const Summary windowIndexed = measure([&] { return windowRun(path); }, cacheFolder, true);
    if (!readerCold.ok || !windowCold.ok || !readerIndexed.ok || !windowIndexed.ok) {
        std::fprintf(stderr, "overview_bench: a run of %s failed\n", path.c_str());
        return false;
    }
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("%s: %.2f GiB, %zu nights; median of %d runs, file in the page cache, "
                "load average %.2f on %ld processors\n",
                path.c_str(), static_cast<double>(fs::file_size(path)) / (1 << 30),
                windowIndexed.nights, kRuns, load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const double ratio = windowCold.completeMs / readerCold.completeMs;
    char ratioBudget[64];
    std::snprintf(ratioBudget, sizeof ratioBudget, "%.2fx, budget %.1fx", ratio,
                  kNoIndexRatioBudget);
    std::printf(" without an index\n");
    print("reader alone", readerCold, "", true);
    print("window, all nights drawn", windowCold, ratioBudget, ratio <= kNoIndexRatioBudget);
    std::printf(" with a current index\n");
    print("reader alone", readerIndexed, "", true);
    print("window, all nights drawn", windowIndexed, "budget 300 ms",
          windowIndexed.completeMs <= kIndexedBudgetMs);
    std::printf("\n");
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string year = bench::yearRecording(folder.string(), "overview_bench");
    const std::string threeYears = bench::threeYearsRecording(folder.string(), "overview_bench");
    if (year.empty() || threeYears.empty())
        return 2;
    const fs::path cacheFolder = folder / "overview-cache";
    const bool ok = benchRecording(year, cacheFolder) && benchRecording(threeYears, cacheFolder);
    fs::remove_all(cacheFolder);
    return ok ? 0 : 2;
}
