#pragma once

#include "app/AnalysisWindow.h"
#include "app/PageVisit.h"
#include "layout/WindowSizeClass.h"
#include "link/LinkShared.h"
#include "recording/ScheduleValues.h"
#include "ui/AppBrushes.h"

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

namespace dormivo {

class CRecordCtlDlg;
class Clock;
class OperationLog;
class QuitRequests;
class RecordingFile;
class SettingsStore;
class SingleInstance;
class StringTable;

// Everything that lives for the whole run: the single-instance guard, the
// settings, the language library, the current recording file, the schedule
// values, the shared brushes, and the alternation of the two screens: the
// monitoring page first, "Data Analysis" to the analysis screen, its Back to
// the page again, and the end of the program when either is closed.
class CDormivoApp {
public:
    using PageRunner = std::function<PageVisitResult(CDormivoApp& app, const PageVisitInput&)>;
    using AnalysisWindowFactory = std::function<std::unique_ptr<AnalysisWindow>(CDormivoApp& app)>;

    struct Options {
        QString lockPath = {};         // empty: the user's runtime folder
        QString defaultRecording = {}; // empty: ~/UserData/test.gnf
        QString logPath = {};          // empty: ~/UserData/ToolOperation.log
        // One visit of the monitoring page; none: the real page, shown modally.
        PageRunner runPage = {};
        // Makes the analysis screen on the first "Data Analysis"; none: the
        // program has no analysis screen and ends there.
        AnalysisWindowFactory makeAnalysisWindow = {};
        // The primary screen's size; none: the real screen's.
        std::function<QSize()> screenSize = {};
        // A recording named on the command line: the analysis screen opens on
        // it at start, with the monitoring page behind it as after "Data
        // Analysis". Empty: the page comes first.
        QString recordingToOpen = {};
    };

    CDormivoApp(const Clock& clock, SettingsStore& settings, Options options);
    CDormivoApp(const Clock& clock, SettingsStore& settings);
    ~CDormivoApp();
    CDormivoApp(const CDormivoApp&) = delete;
    CDormivoApp& operator=(const CDormivoApp&) = delete;

    // Start-up in its fixed order; false ends the program (exit still runs).
    bool InitInstance();
    // Exit processing: stores the current recording path.
    int ExitInstance();

    // Shows the monitoring page modally; true when it was left by "Data Analysis".
    bool RunMonitoringPage(bool atStartup);
    // Picks the size class for the primary screen and returns its size.
    QSize ChooseWindowSize();
    // The analysis page's Back: hides the analysis screen and shows the
    // monitoring page; true when the user came back by "Data Analysis" (the
    // page then reloads the current recording file), false when the program
    // is ending.
    bool BackToMonitoring();
    // The program is asked to end from outside it (a signal, the session's
    // end): an open monitoring page closes as its close box closes it, but
    // without asking, every open window and question is left, and the
    // program goes on to its exit processing, which stores the settings.
    void quit(const char* cause);

    const StringTable& strings() const { return *strings_; }
    SettingsStore& settings() { return settings_; }
    const QString& currentRecordingPath() const { return currentRecordingPath_; }
    // The analysis screen's File > Open: another recording becomes current.
    void setCurrentRecordingPath(const QString& path) { currentRecordingPath_ = path; }
    // A recording was opened (Data Analysis, File > Open..., a recent file,
    // the command line): an existing file heads the recent files, which are
    // stored at once.
    void recordingOpened(const QString& path);
    // The recent files, the newest first. Those no longer found are dropped
    // from the store and handed back in `gone`.
    QStringList recentRecordings(QStringList& gone);
    const ScheduleValues& schedule() const { return schedule_; }
    const AppBrushes& brushes() const { return brushes_; }
    int screenClass() const { return windowSize_.screenClass(); }
    const QFont& pageLogFont() const { return pageLogFont_; }
    AnalysisWindow* analysisWindow() const { return analysis_.get(); }

    // The settings value to use at start-up: the stored path, with the default
    // written back when the stored text is the default in any letter case.
    static QString readRecordingPath(SettingsStore& settings, const QString& defaultPath);

private:
    void chooseLanguageLibrary();
    PageVisitResult runRealPage(const PageVisitInput& input);

    const Clock& clock_;
    SettingsStore& settings_;
    Options options_;
    std::unique_ptr<SingleInstance> instance_;
    std::unique_ptr<QuitRequests> quitRequests_;
    // The monitoring page while it is shown.
    CRecordCtlDlg* openPage_ = nullptr;
    bool quitting_ = false;
    std::unique_ptr<StringTable> strings_;
    std::unique_ptr<OperationLog> log_;
    std::unique_ptr<RecordingFile> recordFile_;
    QString currentRecordingPath_;
    bool settingsRead_ = false;
    ScheduleValues schedule_;
    AppBrushes brushes_;
    QFont pageLogFont_;
    // Shared with the link worker of each visit of the monitoring page.
    LinkShared link_;
    WindowSizeClass windowSize_;
    std::unique_ptr<AnalysisWindow> analysis_;
};

} // namespace dormivo
