// The analysis screen on a year of nights: from "Data Analysis" to the last
// night drawn with its totals, choosing other nights, and the program's peak
// memory. Run by hand: build/bin/analysis_screen_bench [FOLDER]
// (QT_QPA_PLATFORM=offscreen when there is no display).
#include "analysis/ui/CUnderFormView.h"
#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "app/MainFrameFactory.h"
#include "bench/analysis/RecordingGenerator.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace dormivo;

namespace {

long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : "/tmp/dormivo-bench";
    const std::string path = bench::yearRecording(folder.string(), "analysis_screen_bench");
    if (path.empty())
        return 2;

    QTemporaryDir home;
    SettingsStore settings(home.filePath("Dormivo.conf"));
    QElapsedTimer sinceDataAnalysis;
    CDormivoApp app(SystemClock::instance(), settings,
                    {.lockPath = home.filePath("lock"),
                     .defaultRecording = home.filePath("test.gnf"),
                     .logPath = home.filePath("log"),
                     // "Data Analysis" pressed on the page with the year's recording chosen.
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
    if (!app.InitInstance()) {
        std::fprintf(stderr, "analysis_screen_bench: the analysis screen did not open\n");
        return 2;
    }
    const double opened = static_cast<double>(sinceDataAnalysis.nsecsElapsed()) / 1e6;

    auto* frame = dynamic_cast<CMainFrame*>(app.analysisWindow());
    CUnderFormView* page = frame ? frame->page() : nullptr;
    const int nights = page ? static_cast<int>(page->flow().nights().size()) : 0;
    if (nights < 2) {
        std::fprintf(stderr, "analysis_screen_bench: the page shows no nights\n");
        return 2;
    }
    std::vector<double> choices;
    for (int night : {0, nights / 2, nights - 2, 1, nights / 3}) {
        QElapsedTimer timer;
        timer.start();
        page->chooseNight(night);
        choices.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("recording %s: %d nights\n", path.c_str(), nights);
    std::printf(
        "Data Analysis to the last night drawn with its totals: %8.1f ms  (budget 300 ms)\n",
        opened);
    std::printf("choosing another night, median of %zu:            %8.1f ms  (budget 50 ms)\n",
                choices.size(), median(choices));
    std::printf("peak resident memory of the program:              %8.1f MiB (budget 120 MiB)\n",
                static_cast<double>(peakResidentKiB()) / 1024.0);
    return 0;
}
