/*
 * Runs the application's lifetime. The constructor fills in default paths and makes the log and
 * recording file. InitInstance takes the single-instance lock, reads the stored recording path,
 * loads a language library, then either shows the monitoring page or takes a command-line
 * recording, and finally makes and shows the analysis window. RunMonitoringPage and
 * BackToMonitoring alternate the two screens, carrying the recording path, page font and schedule
 * between visits. quit ends every event loop once, and ExitInstance writes the path back to the
 * settings.
 */
#include "app/CDormivoApp.h"

#include "app/RecentFiles.h"
#include "platform/Clock.h"
#include "platform/FixedTexts.h"
#include "platform/LanguageChoice.h"
#include "platform/QuitRequests.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "platform/StringTable.h"
#include "platform/UserDataPaths.h"
#include "recording/OperationLog.h"
#include "recording/RecordingFile.h"
#include "recording/ui/CRecordCtlDlg.h"
#include "recording/ui/MonitoringContext.h"
#include "ui/PageFont.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QThread>

namespace dormivo {

CDormivoApp::CDormivoApp(const Clock& clock, SettingsStore& settings, Options options)
    : clock_(clock), settings_(settings), options_(std::move(options)),
      strings_(std::make_unique<StringTable>()) {
    // Empty options are replaced before anything uses them, so the recording file and log below
    // always get a path.
    if (options_.defaultRecording.isEmpty())
        options_.defaultRecording = defaultRecordingPath();
    if (options_.logPath.isEmpty())
        options_.logPath = operationLogPath();
    currentRecordingPath_ = options_.defaultRecording;
    log_ = std::make_unique<OperationLog>(clock_);
    // The recording file starts on the default path and waits by sleeping the calling thread for
    // the given milliseconds.
    recordFile_ = std::make_unique<RecordingFile>(clock_, *log_, options_.defaultRecording,
                                                  [](int ms) { QThread::msleep(ms); });
}

CDormivoApp::CDormivoApp(const Clock& clock, SettingsStore& settings)
    : CDormivoApp(clock, settings, Options{}) {}

CDormivoApp::~CDormivoApp() = default;

QString CDormivoApp::readRecordingPath(SettingsStore& settings, const QString& defaultPath) {
    const QString path = settings.fileName(defaultPath);
    // A stored text that differs from the default only in letter case has the default's spelling
    // written back; the stored text is still what is returned. Any other stored path is left as it
    // is.
    if (path.compare(defaultPath, Qt::CaseInsensitive) == 0) {
        settings.setFileName(defaultPath);
        settings.sync();
    }
    return path;
}

void CDormivoApp::chooseLanguageLibrary() {
    const QString wanted = languageLibraryName(languageIdOf(QLocale::system()));
    // The fallback library is tried only when the system locale's library does not load.
    if (!strings_->loadLibrary(wanted))
        strings_->loadLibrary(fallbackLanguageLibraryName());
}

bool CDormivoApp::InitInstance() {
    instance_ = std::make_unique<SingleInstance>(options_.lockPath);
    // A refused start leaves settingsRead_ false, so ExitInstance writes nothing.
    if (!instance_->acquire()) {
        QMessageBox::information(nullptr, QString(), QString::fromLatin1(fixed::kAlreadyRunning));
        return false;
    }
    quitRequests_ = std::make_unique<QuitRequests>([this](const char* cause) { quit(cause); });
    currentRecordingPath_ = readRecordingPath(settings_, options_.defaultRecording);
    settingsRead_ = true;
    chooseLanguageLibrary();
    // Defaults from the clock; each page visit left by "Data Analysis" replaces them.
    schedule_ = ScheduleValues::defaults(clock_);
    if (options_.recordingToOpen.isEmpty()) {
        if (!RunMonitoringPage(true))
            return false;
    } else {
        // What the page hands over when it is left by "Data Analysis": its
        // file and its font, which the chart draws with.
        currentRecordingPath_ = options_.recordingToOpen;
        pageLogFont_ = pageFont();
        recordingOpened(currentRecordingPath_);
    }
    // Without a factory the program ends here, after the page or command-line recording.
    if (!options_.makeAnalysisWindow)
        return false;
    analysis_ = options_.makeAnalysisWindow(*this);
    if (!analysis_)
        return false;
    analysis_->showSized(ChooseWindowSize());
    // A quit that came while no event loop ran would be lost in the next one.
    return !quitting_;
}

int CDormivoApp::ExitInstance() {
    // A start refused as a second instance never read the settings; storing
    // the built-in default then would overwrite the running instance's path.
    if (settingsRead_) {
        settings_.setFileName(currentRecordingPath_);
        settings_.sync();
    }
    return 0;
}

PageVisitResult CDormivoApp::runRealPage(const PageVisitInput& input) {
    MonitoringContext context{.clock = clock_,
                              .strings = *strings_,
                              .brushes = brushes_,
                              .log = *log_,
                              .logPath = options_.logPath,
                              .recordFile = *recordFile_,
                              .link = link_};
    CRecordCtlDlg page(context, input.currentRecordingPath, input.schedule);
    PageVisitResult result;
    // Set only for the length of exec, so quit reaches the page while it runs and never after it
    // is destroyed.
    openPage_ = &page;
    result.dataAnalysis = page.exec() == QDialog::Accepted;
    openPage_ = nullptr;
    result.currentRecordingPath = page.currentRecordingPath();
    result.pageLogFont = page.pageLogFont();
    result.recordingFileName = page.recordingFileName();
    result.schedule = page.schedule();
    return result;
}

bool CDormivoApp::RunMonitoringPage(bool atStartup) {
    if (quitting_)
        return false;
    const PageVisitInput input{currentRecordingPath_, schedule_};
    // A runner from the options replaces the real page.
    const PageVisitResult visit =
        options_.runPage ? options_.runPage(*this, input) : runRealPage(input);
    // The path and font are taken from every visit, even one closed without "Data Analysis"; the
    // schedule only from one left by it.
    currentRecordingPath_ = visit.currentRecordingPath;
    pageLogFont_ = visit.pageLogFont;
    if (!visit.dataAnalysis)
        return false;
    schedule_ = visit.schedule;
    // The chart is cleared only when coming back from analysis and the page's recording file
    // differs, ignoring case, from the page's current path.
    if (!atStartup && analysis_ &&
        visit.recordingFileName.compare(currentRecordingPath_, Qt::CaseInsensitive) != 0)
        analysis_->clearChart();
    if (analysis_)
        analysis_->showSized(ChooseWindowSize());
    currentRecordingPath_ = visit.recordingFileName;
    recordingOpened(currentRecordingPath_);
    return true;
}

bool CDormivoApp::BackToMonitoring() {
    if (analysis_)
        analysis_->hideWindow();
    if (RunMonitoringPage(false))
        return true;
    // The page was closed rather than left by "Data Analysis": the analysis window is asked to
    // close, which ends the program.
    if (analysis_)
        analysis_->closeWindow();
    return false;
}

void CDormivoApp::quit(const char* cause) {
    // A second cause after the first does nothing.
    if (quitting_)
        return;
    quitting_ = true;
    if (openPage_)
        openPage_->quitProgram(cause);
    // Leaves every event loop, the page's and any question's over it too.
    QCoreApplication::exit(0);
}

void CDormivoApp::recordingOpened(const QString& path) {
    // A path that is not an existing file leaves the recent files unchanged.
    if (!QFileInfo(path).isFile())
        return;
    settings_.setRecentFiles(withOpened(settings_.recentFiles(), path));
    settings_.sync();
}

QStringList CDormivoApp::recentRecordings(QStringList& gone) {
    const RecentCheck check = checkRecent(
        settings_.recentFiles(), [](const QString& path) { return QFileInfo::exists(path); });
    gone = check.gone;
    // The store is rewritten only when something was dropped.
    if (!gone.isEmpty()) {
        settings_.setRecentFiles(check.kept);
        settings_.sync();
    }
    return check.kept;
}

QSize CDormivoApp::ChooseWindowSize() {
    if (options_.screenSize)
        return windowSize_.choose(options_.screenSize());
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen an empty size goes to the size class chooser.
    return windowSize_.choose(screen ? screen->geometry().size() : QSize());
}

} // namespace dormivo
