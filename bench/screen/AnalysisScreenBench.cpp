// The analysis screen from "Data Analysis" to the last night drawn with its
// totals: on a year of nights (choosing other nights, peak memory), and on
// three years of nights (3 GB, 1620 nights, with a current night index) beside
// a recording of one night, with the recordings' pages in the cache (warm) and
// dropped from it (cold). Run by hand:
//   build/bin/analysis_screen_bench [FOLDER]
// (QT_QPA_PLATFORM=offscreen when there is no display; the recordings are
// made in FOLDER once, default /tmp/dormivo-bench, their indexes in
// FOLDER/cache). Each opening runs in a child process of its own.
#include "analysis/ui/CUnderFormView.h"
#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "app/MainFrameFactory.h"
#include "bench/analysis/ProgramRuns.h"
#include "bench/analysis/RecordingGenerator.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace dormivo;

namespace {

constexpr int kRuns = 5;

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// What one opening of the screen measured.
struct Opening {
    double openedMs = 0;     // Data Analysis to the last night drawn
    double choosingMs = 0;   // median of choosing other nights
    long long bytesRead = 0; // of the recording, listing and last night
    long peakKiB = 0;
    int nights = 0;
    bool ok = false;
};

Opening openScreen(int argc, char** argv, const std::string& path, bool chooseOthers) {
    QApplication qtApp(argc, argv);
    QTemporaryDir home;
    SettingsStore settings(home.filePath("Dormivo.conf"));
    QElapsedTimer sinceDataAnalysis;
    CDormivoApp app(SystemClock::instance(), settings,
                    {.lockPath = home.filePath("lock"),
                     .defaultRecording = home.filePath("test.gnf"),
                     .logPath = home.filePath("log"),
                     // "Data Analysis" pressed on the page with the recording chosen.
                     .runPage =
                         [&](CDormivoApp&, const PageVisitInput& input) {
                             PageVisitResult visit;
                             visit.dataAnalysis = true;
                             visit.currentRecordingPath = QString::fromStdString(path);
                             visit.recordingFileName = QString::fromStdString(path);
                             visit.schedule = input.schedule;
                             visit.pageLogFont = QApplication::font();
                             sinceDataAnalysis.start();
                             return visit;
                         },
                     .makeAnalysisWindow = makeMainFrame});
    Opening o;
    if (!app.InitInstance())
        return o;
    o.openedMs = static_cast<double>(sinceDataAnalysis.nsecsElapsed()) / 1e6;
    auto* frame = dynamic_cast<CMainFrame*>(app.analysisWindow());
    CUnderFormView* page = frame ? frame->page() : nullptr;
    if (!page)
        return o;
    o.nights = static_cast<int>(page->flow().nights().size());
    o.bytesRead = page->flow().bytesRead();
    if (chooseOthers && o.nights > 2) {
        std::vector<double> choices;
        for (int night : {0, o.nights / 2, o.nights - 2, 1, o.nights / 3}) {
            QElapsedTimer timer;
            timer.start();
            page->chooseNight(night);
            choices.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        o.choosingMs = bench::median(choices);
    }
    o.peakKiB = peakResidentKiB();
    o.ok = o.nights > 0;
    return o;
}

// Drops a recording's pages from the page cache, as after a restart.
void dropFromCache(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0) {
        posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

Opening inChild(int argc, char** argv, const std::string& path, bool chooseOthers) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        const Opening o = openScreen(argc, argv, path, chooseOthers);
        const ssize_t written = write(fds[1], &o, sizeof o);
        _exit(written == sizeof o ? 0 : 1);
    }
    ::close(fds[1]);
    Opening o;
    const bool read = pid > 0 && ::read(fds[0], &o, sizeof o) == sizeof o;
    ::close(fds[0]);
    int status = 0;
    if (pid > 0)
        waitpid(pid, &status, 0);
    return read ? o : Opening{};
}

// Median opening time over several runs, warm or with the recording's pages
// dropped before each.
double medianOpening(int argc, char** argv, const std::string& path, bool cold,
                     Opening* last = nullptr) {
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        if (cold)
            dropFromCache(path);
        const Opening o = inChild(argc, argv, path, false);
        if (!o.ok)
            return -1;
        times.push_back(o.openedMs);
        if (last)
            *last = o;
    }
    return bench::median(times);
}

} // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string cache = (folder / "cache").string();
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string year = bench::yearRecording(folder.string(), "analysis_screen_bench");
    const std::string threeYears =
        bench::threeYearsRecording(folder.string(), "analysis_screen_bench");
    const std::string oneNight = bench::oneNightRecording(folder.string(), "analysis_screen_bench");
    if (year.empty() || threeYears.empty() || oneNight.empty())
        return 2;

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("load average %.2f on %ld processors; medians of %d openings, each a program of "
                "its own\n\n",
                load[0], sysconf(_SC_NPROCESSORS_ONLN), kRuns);

    // The first opening makes the year's night index, the next finds it current.
    std::filesystem::remove_all(cache);
    const Opening firstRun = inChild(argc, argv, year, false);
    const Opening yearRun = inChild(argc, argv, year, true);
    if (!firstRun.ok || !yearRun.ok) {
        std::fprintf(stderr, "analysis_screen_bench: the analysis screen did not open\n");
        return 2;
    }
    std::printf("recording %s: %d nights\n", year.c_str(), yearRun.nights);
    std::printf("Data Analysis to the last night drawn with its totals, no index yet: %8.1f ms  "
                "(budget 300 ms)\n",
                firstRun.openedMs);
    std::printf("the same with the night index current:          %8.1f ms\n", yearRun.openedMs);
    std::printf("choosing another night, median:                   %8.1f ms  (budget 50 ms)\n",
                yearRun.choosingMs);
    std::printf("peak resident memory of the program:              %8.1f MiB (budget 120 MiB)\n\n",
                static_cast<double>(yearRun.peakKiB) / 1024.0);

    // Once each, so that the three years' index is current.
    inChild(argc, argv, threeYears, false);
    Opening threeWarmRun;
    Opening oneWarmRun;
    const double oneWarm = medianOpening(argc, argv, oneNight, false, &oneWarmRun);
    const double threeWarm = medianOpening(argc, argv, threeYears, false, &threeWarmRun);
    const double oneCold = medianOpening(argc, argv, oneNight, true);
    const double threeCold = medianOpening(argc, argv, threeYears, true);
    if (oneWarm < 0 || threeWarm < 0 || oneCold < 0 || threeCold < 0) {
        std::fprintf(stderr, "analysis_screen_bench: the analysis screen did not open\n");
        return 2;
    }
    std::printf("Data Analysis to the last night drawn, %d nights (3 GB) beside 1 night:\n",
                threeWarmRun.nights);
    std::printf("  warm: %8.1f ms beside %8.1f ms = %.2f x  (budget 1.2 x)  %s\n", threeWarm,
                oneWarm, threeWarm / oneWarm, bench::verdict(threeWarm <= 1.2 * oneWarm));
    std::printf("  cold: %8.1f ms beside %8.1f ms = %.2f x  (budget 1.5 x)  %s\n", threeCold,
                oneCold, threeCold / oneCold, bench::verdict(threeCold <= 1.5 * oneCold));
    std::printf("  bytes of the recording read: %lld of 3 GB beside %lld of one night\n",
                threeWarmRun.bytesRead, oneWarmRun.bytesRead);
    return 0;
}
