#pragma once

#include "link/LinkListener.h"
#include "link/LinkWorkerThread.h"
#include "recording/PageView.h"
#include "recording/RecordingSampleWriter.h"
#include "recording/control/RecordingControl.h"
#include "recording/ui/ActionPictureThread.h"
#include "recording/ui/MonitoringContext.h"
#include "recording/ui/PagePanel.h"

#include <QDialog>
#include <QPointer>

#include <atomic>
#include <memory>

class QTimer;

namespace dormivo {

class CConfirmDlg;
class QueuedLinkListener;

// The data monitoring page: the first screen, shown modally. "Data Analysis"
// ends it with Accepted; closing its window ends it with Rejected. It runs
// the link worker and the action-picture thread for as long as it is open
// and waits for both to end before it goes.
class CRecordCtlDlg : public QDialog, public PageView, public LinkListener {
    Q_OBJECT
public:
    // The page's file box starts with the application's current recording path.
    CRecordCtlDlg(MonitoringContext& context, const QString& currentRecordingPath,
                  const ScheduleValues& schedule, QWidget* parent = nullptr);
    ~CRecordCtlDlg() override;

    // What the application takes back after "Data Analysis".
    QString recordingFileName() const { return recordingFileName_; }
    ScheduleValues schedule() const { return schedule_; }
    // What the application takes back however the page was left: the path
    // the page made current (a recording started, a file accepted by the
    // check) and its font, from which the chart draws its own.
    QString currentRecordingPath() const { return currentRecordingPath_; }
    QFont pageLogFont() const { return font(); }

    PageState state() const { return control_.state(); }
    int usbLamp() const;
    int actionPicture() const { return actionPicture_.load(); }
    bool timerRunning(PageTimer timer) const;
    bool linkWorkerRunning() const { return linkThread_.running(); }
    // The open countdown window, or none.
    CConfirmDlg* countdownWindow() const;

    // One tick of a page timer, as its QTimer delivers it.
    void timerTick(PageTimer timer);
    // The program is asked to end from outside it: the page closes as its
    // close box closes it, without asking, and ends with Rejected.
    void quitProgram(const char* cause);

    // PageView
    void setButtonText(const QString& text) override;
    void restyleButton() override;
    void setUsbLamp(int value) override;
    void setLampLabel(const QString& text) override;
    QString fileBoxText() const override;
    void setFileBoxText(const QString& text) override;
    void setFileBoxEnabled(bool enabled) override;
    QString remarksText() const override;
    void setRemarksText(const QString& text) override;
    void setRemarksEnabled(bool enabled) override;
    ScheduleValues pickerValues() const override;
    void setPickersEnabled(bool enabled) override;
    void startTimer(PageTimer timer) override;
    void stopTimer(PageTimer timer) override;
    void showMessage(const QString& text, const QString& caption, MessageIcon icon) override;
    bool confirm(const QString& text, const QString& caption) override;
    void openCountdown(CountdownMode mode, std::int64_t target) override;
    void cancelCountdown() override;
    void repaintPage() override;
    void requestThreadsStop() override;
    void pause(int milliseconds) override;

    // LinkListener, carried out on this thread (the worker reaches it through
    // a QueuedLinkListener): the link's state on the lamp, its label and the
    // START/STOP button; the live sample on the monitor cells.
    void linkStatusChanged(const LinkStatus& status) override;
    void liveSampleChanged() override;

    // Repaints the snoring rows and sensor cells from the live sample.
    void refreshMonitorCells();

public slots:
    void done(int result) override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPortRefusal(const LinkStatus& status);
    QWidget* messageParent();
    void setPickers(const ScheduleValues& values);
    void startThreads();
    void stopThreads();
    void onDataAnalysis();
    void browseForFile();
    QTimer* timer(PageTimer which) const;

    MonitoringContext& context_;
    QString recordingFileName_;
    QString currentRecordingPath_;
    ScheduleValues schedule_;
    PageControls controls_;
    RecordingSampleWriter sampleWriter_;
    RecordingControl control_;
    std::unique_ptr<QueuedLinkListener> queuedListener_;
    QTimer* recordingTimer_ = nullptr;
    QTimer* scheduleTimer_ = nullptr;
    QTimer* idleTimer_ = nullptr;
    QPointer<CConfirmDlg> countdownWindow_;
    std::atomic<int> actionPicture_{0};
    LinkWorkerThread linkThread_;
    ActionPictureThread actionThread_;
};

} // namespace dormivo
