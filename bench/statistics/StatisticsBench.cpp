// Measures the statistics of three years of nights (3 GB, 1620 nights) and
// prints each figure beside its budget:
//   statistics_bench [FOLDER]   (the recording is made there once; default
//                                /tmp/dormivo-bench; the indexes go to
//                                FOLDER/statistics-cache)
// dormivo-report runs as a program of its own each time, --stats taking turns
// with --format csv of every night so that a change in the machine's load
// falls on both; wall time decides, cpu time is in brackets. The window is
// timed in this process, offscreen.
#include "analysis/RecordingIndex.h"
#include "analysis/StatisticsTable.h"
#include "analysis/statistics/StatisticsWindow.h"
#include "bench/analysis/ProgramRuns.h"
#include "bench/analysis/RecordingGenerator.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using namespace dormivo;
using namespace dormivo::bench;
namespace fs = std::filesystem;

constexpr int kRuns = 7;
constexpr int kUncachedRuns = 7;
constexpr double kCurrentBudget = 0.200;

std::string cacheFolder;

void dropIndexes() {
    fs::remove_all(cacheFolder);
}

double loadAverage() {
    double load[1] = {};
    getloadavg(load, 1);
    return load[0];
}

void report(const char* what, const Run& run, const std::string& budget, bool met) {
    std::printf("%-50s %8.3f s (cpu %.3f s)   %-28s %s\n", what, run.seconds, run.cpuSeconds,
                budget.c_str(), verdict(met));
}

// The window from open() to its table, and the longest the window's event
// loop went without turning meanwhile.
struct WindowRun {
    double seconds = 0;
    double longestStallMs = 0;
    std::size_t rows = 0;
    bool ok = false;
};

WindowRun windowRun(StatisticsWindow& window, const QString& path) {
    WindowRun run;
    QEventLoop loop;
    QElapsedTimer since;
    QElapsedTimer tick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        run.longestStallMs = std::max(run.longestStallMs, tick.nsecsElapsed() / 1e6);
        tick.restart();
    });
    const auto done =
        QObject::connect(&window, &StatisticsWindow::finished, &loop, [&](OverviewOutcome outcome) {
            run.seconds = since.nsecsElapsed() / 1e9;
            run.ok = outcome == OverviewOutcome::Done;
            loop.quit();
        });
    since.start();
    tick.start();
    ticker.start();
    window.open(path);
    loop.exec();
    QObject::disconnect(done);
    run.rows = window.table().rows.size();
    return run;
}

} // namespace

int main(int argc, char** argv) {
    const fs::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string threeYears = threeYearsRecording(folder.string(), "statistics_bench");
    if (threeYears.empty())
        return 2;
    cacheFolder = (folder / "statistics-cache").string();
    setenv("XDG_CACHE_HOME", cacheFolder.c_str(), 1);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string reportProgram = DORMIVO_REPORT_PATH;
    const std::string output = (folder / "statistics-output.txt").string();

    std::printf("recording %s: %.2f GB\nload average %.2f on %ld processors at the start; "
                "medians of %d runs (2 x %d without an index, in both orders)\n\n",
                threeYears.c_str(), static_cast<double>(fs::file_size(threeYears)) / 1e9,
                loadAverage(), sysconf(_SC_NPROCESSORS_ONLN), kRuns, kUncachedRuns);

    // A first run makes the index; the runs after it find it current.
    dropIndexes();
    runProgram({reportProgram, "--stats", threeYears}, output);
    const auto current = measure({{reportProgram, "--stats", threeYears},
                                  {reportProgram, "--stats", "--format", "json", threeYears},
                                  {reportProgram, "--format", "csv", threeYears}},
                                 output, kRuns);
    const double loadBetween = loadAverage();
    // The first program of each round runs a little slower (2 to 3 % here),
    // so the two take turns in both orders and each keeps the mean of its
    // two medians.
    const Command stats{reportProgram, "--stats", threeYears};
    const Command csv{reportProgram, "--format", "csv", threeYears};
    const auto statsFirst = measure({stats, csv}, output, kUncachedRuns, dropIndexes);
    const auto csvFirst = measure({csv, stats}, output, kUncachedRuns, dropIndexes);
    const auto meanOf = [](const Run& a, const Run& b) {
        return Run{(a.seconds + b.seconds) / 2, (a.cpuSeconds + b.cpuSeconds) / 2,
                   std::max(a.peakKiB, b.peakKiB), a.ok && b.ok};
    };
    const std::vector<Run> uncached = {meanOf(statsFirst[0], csvFirst[1]),
                                       meanOf(statsFirst[1], csvFirst[0])};
    for (const auto& runs : {current, uncached}) {
        for (const Run& r : runs) {
            if (!r.ok) {
                std::fprintf(stderr, "statistics_bench: a measured program failed\n");
                return 2;
            }
        }
    }
    report("dormivo-report --stats, index current", current[0], "budget 0.200 s",
           current[0].seconds < kCurrentBudget);
    report("dormivo-report --stats --format json, index current", current[1], "budget 0.200 s",
           current[1].seconds < kCurrentBudget);
    report("dormivo-report --format csv, index current", current[2], "", true);
    char budget[64];
    std::snprintf(budget, sizeof budget, "no slower than csv: %.2f x",
                  uncached[0].seconds / uncached[1].seconds);
    report("dormivo-report --stats, no index", uncached[0], budget,
           uncached[0].seconds <= uncached[1].seconds);
    report("dormivo-report --format csv, no index", uncached[1], "", true);
    std::printf("load average %.2f after the runs with an index, %.2f after those without\n",
                loadBetween, loadAverage());

    // The figures themselves, as --stats writes them.
    runProgram({reportProgram, "--stats", threeYears}, output);
    std::ifstream figures(output);
    std::printf("\n%s\n", std::string(std::istreambuf_iterator<char>(figures), {}).c_str());

    // What --stats adds to reading the figures: the table of 1620 nights.
    std::vector<DatedNight> nights;
    RecordingIndex index;
    if (!index.open(threeYears, {}) ||
        !index.allFigures([&](std::size_t position, const NightFigures& figures) {
            nights.push_back({position, nightDate(index.nights()[position].nightLabel), figures});
            return true;
        }))
        return 2;
    std::vector<double> tableTimes;
    const StringTable strings;
    const TextLoader english = [&](TextId id) { return strings.load(id).toStdString(); };
    for (int i = 0; i < kRuns; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const StatisticsTable table =
            statisticsTable(nights, statisticsPeriods(std::nullopt), NightTags{}, english);
        tableTimes.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (table.columns.size() != 6)
            return 2;
    }
    std::printf("%-50s %8.4f s\n", "the table of the 1620 nights, in process", median(tableTimes));

    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    StatisticsWindow window(strings);
    const QString path = QString::fromStdString(threeYears);
    std::vector<double> times;
    WindowRun last;
    windowRun(window, path); // makes the index if the runs above left none
    for (int i = 0; i < kRuns; ++i) {
        last = windowRun(window, path);
        if (!last.ok)
            return 2;
        times.push_back(last.seconds);
    }
    std::printf("%-50s %8.3f s   %zu rows, event loop never still more than %.0f ms\n",
                "statistics window, index current", median(times), last.rows, last.longestStallMs);
    dropIndexes();
    const WindowRun fresh = windowRun(window, path);
    if (!fresh.ok)
        return 2;
    std::printf("%-50s %8.3f s   event loop never still more than %.0f ms\n",
                "statistics window, no index", fresh.seconds, fresh.longestStallMs);
    return 0;
}
