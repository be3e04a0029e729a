// The alternation of the two screens, with a scripted monitoring page and a
// fake analysis screen, so each row of the flow runs without a window.
#include "app/CDormivoApp.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "ui/PageFont.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace dormivo;

namespace {

// Logs each call the application makes on the analysis window into the shared calls list, in
// order, so a test can compare the whole sequence with the page visits between them.
struct FakeAnalysisWindow final : AnalysisWindow {
    explicit FakeAnalysisWindow(std::vector<std::string>& calls) : calls(calls) {}
    void showSized(QSize size) override {
        calls.push_back("show " + std::to_string(size.width()) + "x" +
                        std::to_string(size.height()));
    }
    void hideWindow() override { calls.push_back("hide"); }
    void closeWindow() override { calls.push_back("close"); }
    void clearChart() override { calls.push_back("clear chart"); }
    // A reference: the list belongs to the FlowRig and must outlive every window made from it.
    std::vector<std::string>& calls;
};

// Each visit of the page answers with the next scripted result and notes
// what the application gave it.
struct FlowRig {
    QTemporaryDir dir;
    // Declared after dir, so the temporary folder exists before the store's path is taken from it;
    // members initialise in declaration order.
    SettingsStore settings{dir.filePath("Dormivo.conf")};
    ManualClock clock{1367960400000};
    // Scripted answers, taken front first, one per page visit. Each test must push at least one
    // result for every visit it causes, since runPage reads front() without checking.
    std::deque<PageVisitResult> visits;
    // What the application handed the page on each visit, so a test can check the path the page
    // was given.
    std::vector<PageVisitInput> inputs;
    std::vector<std::string> calls;
    // Counts makeAnalysisWindow calls, to show the window is made once and reused.
    int windowsMade = 0;

    // runPage answers in place of the monitoring page, and makeAnalysisWindow hands out a
    // FakeAnalysisWindow; both write into calls. screenSize fixes the screen at 1366x768.
    CDormivoApp::Options options() {
        return {.lockPath = dir.filePath("Parvolux.Dormivo.lock"),
                .defaultRecording = dir.filePath("test.gnf"),
                .logPath = dir.filePath("ToolOperation.log"),
                .runPage =
                    [this](CDormivoApp&, const PageVisitInput& input) {
                        inputs.push_back(input);
                        calls.push_back("page");
                        PageVisitResult next = visits.front();
                        visits.pop_front();
                        return next;
                    },
                .makeAnalysisWindow =
                    [this](CDormivoApp&) {
                        ++windowsMade;
                        return std::make_unique<FakeAnalysisWindow>(calls);
                    },
                .screenSize = [] { return QSize(1366, 768); }};
    }
};

// A result as if Data Analysis was chosen: file is the recording to analyse and current is the
// page's current path. The schedule start and the font are distinct values the tests look for
// afterwards.
PageVisitResult analysis(const QString& file, const QString& current) {
    PageVisitResult r;
    r.dataAnalysis = true;
    r.currentRecordingPath = current;
    r.recordingFileName = file;
    r.schedule.startTime = 42;
    r.pageLogFont = QFont(QStringLiteral("Serif"), 11);
    return r;
}

// A result that asks for no analysis, as when the page is closed; only the current path is set.
PageVisitResult closed(const QString& current) {
    PageVisitResult r;
    r.currentRecordingPath = current;
    return r;
}

TEST(ScreenFlow, ClosingThePageAtStartEndsWithNoWindowButKeepsThePathItMadeCurrent) {
    FlowRig rig;
    rig.visits.push_back(closed(QStringLiteral("/data/started.gnf")));
    CDormivoApp app(rig.clock, rig.settings, rig.options());
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(rig.windowsMade, 0);
    // After ExitInstance the settings file holds the path the page last made current, though no
    // window was ever made.
    app.ExitInstance();
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).fileName(QString()),
              "/data/started.gnf");
}

TEST(ScreenFlow, DataAnalysisCreatesTheWindowSizedByTheScreenAndTakesThePageValuesBack) {
    FlowRig rig;
    rig.visits.push_back(
        analysis(QStringLiteral("/data/night.gnf"), QStringLiteral("/data/x.gnf")));
    CDormivoApp app(rig.clock, rig.settings, rig.options());
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(rig.windowsMade, 1);
    // The screen is 1366x768 yet the window shows at 1360x768, so the size is worked out inside
    // the application rather than copied from the screen.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"page", "show 1360x768"}));
    // The recording chosen for analysis becomes current, not the page's current path /data/x.gnf.
    EXPECT_EQ(app.currentRecordingPath(), "/data/night.gnf");
    EXPECT_EQ(app.schedule().startTime, 42);
    EXPECT_EQ(app.pageLogFont(), QFont(QStringLiteral("Serif"), 11))
        << "the chart draws with the font of the page";
}

TEST(ScreenFlow, ARecordingNamedAtStartOpensTheAnalysisScreenWithThePageBehindIt) {
    FlowRig rig;
    CDormivoApp::Options options = rig.options();
    // With recordingToOpen set, start-up skips the page, so no visit is scripted before
    // InitInstance.
    options.recordingToOpen = QStringLiteral("/data/opened.gnf");
    CDormivoApp app(rig.clock, rig.settings, options);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"show 1360x768"})) << "no page first";
    EXPECT_EQ(app.currentRecordingPath(), "/data/opened.gnf");
    // No page ran, yet the app's font equals pageFont(), the one the page would have given.
    EXPECT_EQ(app.pageLogFont(), pageFont()) << "the chart draws with the page's font";

    // One visit is scripted here because BackToMonitoring runs the page again.
    rig.calls.clear();
    rig.visits.push_back(
        analysis(QStringLiteral("/data/opened.gnf"), QStringLiteral("/data/opened.gnf")));
    EXPECT_TRUE(app.BackToMonitoring());
    // The same window is hidden and shown again; nothing is cleared, since the file chosen is the
    // one already shown.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"hide", "page", "show 1360x768"}));
    EXPECT_EQ(rig.inputs.back().currentRecordingPath, "/data/opened.gnf");
    app.ExitInstance();
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).fileName(QString()),
              "/data/opened.gnf");
}

TEST(ScreenFlow, BackRunsThePageAgainAndEmptiesTheChartOnlyForAnotherFile) {
    const struct {
        const char* name;
        const char* fileChosen;
        std::vector<std::string> calls;
    } cases[] = {
        {"same file in other letter case", "/DATA/Night.GNF", {"hide", "page", "show 1360x768"}},
        {"another file", "/data/other.gnf", {"hide", "page", "clear chart", "show 1360x768"}},
    };
    // The first row shows the file comparison ignores letter case: /DATA/Night.GNF keeps the chart
    // of /data/night.gnf.
    for (const auto& c : cases) {
        FlowRig rig;
        const QString night = QStringLiteral("/data/night.gnf");
        rig.visits.push_back(analysis(night, night));
        const QString chosen = QString::fromUtf8(c.fileChosen);
        rig.visits.push_back(analysis(chosen, night));
        CDormivoApp app(rig.clock, rig.settings, rig.options());
        ASSERT_TRUE(app.InitInstance());
        // Start-up calls are dropped so that only those of BackToMonitoring are compared.
        rig.calls.clear();

        EXPECT_TRUE(app.BackToMonitoring()) << c.name;
        EXPECT_EQ(rig.calls, c.calls) << c.name;
        // The page is handed the path that was current before going back, even when another file
        // is then chosen.
        EXPECT_EQ(rig.inputs.back().currentRecordingPath, night) << c.name;
        EXPECT_EQ(app.currentRecordingPath(), chosen) << c.name;
        EXPECT_EQ(rig.windowsMade, 1) << c.name << ": the window is made once";
    }
}

TEST(ScreenFlow, BackThenClosingThePageClosesTheWindow) {
    FlowRig rig;
    rig.visits.push_back(analysis(QStringLiteral("/a.gnf"), QStringLiteral("/a.gnf")));
    rig.visits.push_back(closed(QStringLiteral("/a.gnf")));
    CDormivoApp app(rig.clock, rig.settings, rig.options());
    ASSERT_TRUE(app.InitInstance());
    rig.calls.clear();
    EXPECT_FALSE(app.BackToMonitoring());
    // When the page closes, BackToMonitoring returns false and the window is closed rather than
    // shown again.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"hide", "page", "close"}));
}

// Each "Data Analysis" opens the page's recording: an existing file heads
// the File menu's recent files, stored at once; a file not found is left out.
TEST(ScreenFlow, DataAnalysisNotesTheRecordingAmongTheRecentFiles) {
    FlowRig rig;
    const QString night = rig.dir.filePath("night.gnf");
    const QString other = rig.dir.filePath("other.gnf");
    // Empty files are enough to pass the existence check; missing.gnf is never created.
    for (const QString& path : {night, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    rig.visits.push_back(analysis(night, night));
    rig.visits.push_back(analysis(other, night));
    rig.visits.push_back(analysis(rig.dir.filePath("missing.gnf"), other));
    CDormivoApp app(rig.clock, rig.settings, rig.options());
    ASSERT_TRUE(app.InitInstance());
    // A fresh store reads the file, so the entry is on disk right after InitInstance, not only at
    // exit.
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).recentFiles(), QStringList{night});
    ASSERT_TRUE(app.BackToMonitoring());
    ASSERT_TRUE(app.BackToMonitoring());
    // Newest first; the third visit names a missing file and leaves the list as it was.
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).recentFiles(),
              QStringList({other, night}));

    // Removing night after it was stored shows that recentRecordings tests existence again on each
    // call, reports the missing path through gone and writes the shorter list back.
    ASSERT_TRUE(QFile::remove(night));
    QStringList gone;
    EXPECT_EQ(app.recentRecordings(gone), QStringList{other});
    EXPECT_EQ(gone, QStringList{night});
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).recentFiles(), QStringList{other})
        << "dropped from the store";
}

} // namespace
