/*
 * Runs the monitoring page's start and stop. A START click in Idle goes to startProcedure, which
 * checks the link, the file box and the pickers' decision, then records at once or starts a
 * schedule. A scheduled start comes back later through startRecording. beginRecordingInto opens
 * the file, writes its first lines, sets recordingActive and starts the recording timer; a failed
 * open goes to refuseStart. In Recording or ScheduleWaiting the button only opens the countdown
 * window, and the stop happens when that window's STOP reaches showCountdown.
 */
#include "recording/control/RecordingControl.h"

#include "platform/Clock.h"
#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "recording/OperationLog.h"
#include "recording/ScheduleRules.h"
#include "recording/control/OpenRefusal.h"

namespace dormivo {

RecordingControl::RecordingControl(PageView& view, const RecordingControlDeps& deps,
                                   QString recordingFileName)
    : view_(view), deps_(deps), recordingFileName_(std::move(recordingFileName)) {}

QString RecordingControl::text(TextId id) const {
    return deps_.strings.load(id);
}

void RecordingControl::inform(TextId message) {
    view_.showMessage(text(message), text(text::kInformationCaption), MessageIcon::Information);
}

void RecordingControl::log(const char* message) {
    deps_.log.writeLogLine(message);
}

// Triggered lies between a scheduled start being acted on and its outcome, so a click there does
// nothing.
void RecordingControl::startStopClicked() {
    switch (state_) {
    case PageState::Idle:
        startProcedure();
        break;
    case PageState::ScheduleWaiting:
    case PageState::Recording:
        showCountdown();
        break;
    case PageState::Triggered:
        break;
    }
}

void RecordingControl::startProcedure() {
    // The link counts as up only when the value is exactly 1.
    if (deps_.linkConnected.load() != 1) {
        inform(text::kNoLinkMessage);
        return;
    }
    const QString path = view_.fileBoxText();
    if (path.isEmpty()) {
        inform(text::kNoFileMessage);
        return;
    }
    // The typed path is stored before the times are judged, so it stays set even when they refuse
    // the start.
    deps_.currentRecordingPath = path;
    switch (decideAtStart(view_.pickerValues(), deps_.clock.now())) {
    case StartDecision::EndBeforeStart:
        inform(text::kEndBeforeStartMessage);
        break;
    case StartDecision::Expired:
        inform(text::kExpiredMessage);
        break;
    case StartDecision::RecordNow:
        startRecording(StartedBy::Hand);
        break;
    case StartDecision::Wait:
        startSchedule();
        break;
    }
}

void RecordingControl::startRecording(StartedBy how) {
    // A scheduled start arrives here in Triggered. The link and the file box are checked again,
    // and the page moves to Recording before the file is opened, so a refused open ends the
    // schedule from there.
    if (how == StartedBy::Schedule) {
        // A refused scheduled start would leave the page in Triggered with no
        // timer running and no way on; it ends the schedule instead.
        if (deps_.linkConnected.load() != 1) {
            returnToIdleAfterRefusedStart(text::kNoLinkMessage);
            return;
        }
        if (view_.fileBoxText().isEmpty()) {
            returnToIdleAfterRefusedStart(text::kNoFileMessage);
            return;
        }
        view_.setButtonText(text(text::kStop));
        state_ = PageState::Recording;
        view_.setLampLabel(QString::fromLatin1(fixed::kRecordingLabel));
        view_.restyleButton();
        view_.stopTimer(PageTimer::Idle);
        beginRecordingInto(view_.fileBoxText(), how);
        return;
    }
    // A hand start stays Idle until the file opens; only the idle timer is stopped, and
    // refuseStart restarts it.
    view_.stopTimer(PageTimer::Idle);
    const QString path = view_.fileBoxText();
    log("Press <start> to start recording.");
    beginRecordingInto(path, how);
}

void RecordingControl::beginRecordingInto(const QString& path, StartedBy how) {
    const RecordingFileOpen opened = deps_.recordFile.open(path, how);
    if (!opened.open) {
        refuseStart(path, opened, how);
        return;
    }
    // Only a start that found its file takes the remark; a refused one leaves
    // it editable for the next try.
    view_.setRemarksEnabled(false);
    // pathInUse can differ from path when the default file was opened instead; the box then shows
    // the file actually written.
    recordingFileName_ = opened.pathInUse;
    if (opened.pathInUse != path)
        view_.setFileBoxText(opened.pathInUse);
    deps_.currentRecordingPath = recordingFileName_;
    // An existing file keeps the remark it already has; only a new file gets a remarks line.
    if (!opened.existed)
        deps_.recordFile.writeRemarksLine(view_.remarksText());
    // The header goes in before recordingActive is set, so no sample line can come before it.
    deps_.recordFile.writeHeaderLine();
    deps_.recordingActive.store(true);
    // A scheduled start has already shown STOP and set Recording.
    if (how == StartedBy::Hand) {
        view_.setButtonText(text(text::kStop));
        state_ = PageState::Recording;
        view_.restyleButton();
    }
    setControlsForRunning();
    // Seeded with the start, so the first recording tick judges the end from this moment on.
    previousCheck_ = deps_.clock.now();
    view_.startTimer(PageTimer::Recording);
    log("Recording is started.");
    log("Recording is ongoing......................................");
    showCountdown();
}

void RecordingControl::refuseStart(const QString& path, const RecordingFileOpen& opened,
                                   StartedBy how) {
    const OpenRefusal refusal = describeOpenRefusal(path, opened, how, deps_.strings);
    deps_.log.writeLogLine(refusal.logLine);
    // A refused scheduled start ends its schedule, which returns the page to Idle and restarts the
    // idle timer. A hand start is still Idle and only needs its idle timer back.
    if (how == StartedBy::Schedule)
        stopSchedule();
    else
        view_.startTimer(PageTimer::Idle);
    view_.showMessage(refusal.message, QString::fromLatin1(fixed::kWarningCaption),
                      MessageIcon::Warning);
}

void RecordingControl::returnToIdleAfterRefusedStart(TextId message) {
    stopSchedule();
    inform(message);
}

void RecordingControl::stopRecording() {
    // Cleared before the file closes, so no sample line goes into a closing file; returnToIdle
    // then stops the recording timer.
    deps_.recordingActive.store(false);
    returnToIdle(PageTimer::Recording);
    view_.startTimer(PageTimer::Idle);
    log("Recording is stopped.");
    deps_.recordFile.close(RecordingFile::CloseReason::Stop);
}

void RecordingControl::startSchedule() {
    view_.stopTimer(PageTimer::Idle);
    view_.setRemarksEnabled(false);
    view_.setButtonText(text(text::kStop));
    state_ = PageState::ScheduleWaiting;
    view_.restyleButton();
    setControlsForRunning();
    log("Press <start> to start schedule.");
    previousCheck_ = deps_.clock.now();
    view_.startTimer(PageTimer::ScheduleWaiting);
    log("Schedule is started.");
    showCountdown();
}

void RecordingControl::stopSchedule() {
    returnToIdle(PageTimer::ScheduleWaiting);
    log("Schedule is stopped.");
    // The lamp shows as idleTick shows it: 2 with the link up, else 1 with the USB label.
    if (deps_.linkConnected.load() == 1) {
        view_.setUsbLamp(2);
    } else {
        view_.setUsbLamp(1);
        view_.setLampLabel(QString::fromLatin1(fixed::kUsbLabel));
    }
    view_.startTimer(PageTimer::Idle);
}

void RecordingControl::setControlsForRunning() {
    view_.setFileBoxEnabled(false);
    view_.setPickersEnabled(false);
}

void RecordingControl::returnToIdle(PageTimer runningTimer) {
    view_.stopTimer(runningTimer);
    view_.setButtonText(text(text::kStart));
    view_.setLampLabel(QString::fromLatin1(fixed::kUsbLabel));
    state_ = PageState::Idle;
    view_.restyleButton();
    view_.setFileBoxEnabled(true);
    view_.setPickersEnabled(true);
}

// Works by countdownShown_. With no window, it opens one for the current state. With a window
// open, it acts only on a requested STOP: it discards the window and stops the recording or the
// schedule. Any other state returns at once.
void RecordingControl::showCountdown() {
    if (state_ != PageState::Recording && state_ != PageState::ScheduleWaiting)
        return;
    const bool recording = state_ == PageState::Recording;
    if (countdownShown_) {
        if (!countdownStopRequested_)
            return;
        countdownShown_ = false;
        countdownStopRequested_ = false;
        // The window closes itself after its STOP; this lets the page discard it.
        view_.cancelCountdown();
        view_.repaintPage();
        if (recording)
            stopRecording();
        else
            stopSchedule();
        return;
    }
    const ScheduleValues pickers = view_.pickerValues();
    countdownMode_ = recording ? CountdownMode::Recording : CountdownMode::Schedule;
    // A recording counts down to the pickers' end moment, a schedule to their start moment.
    const std::int64_t target = recording
                                    ? combineDateAndTime(pickers.endDate, pickers.endTime)
                                    : combineDateAndTime(pickers.startDate, pickers.startTime);
    view_.openCountdown(countdownMode_, target);
    countdownShown_ = true;
    view_.repaintPage();
}

void RecordingControl::closeCountdown() {
    if (!countdownShown_)
        return;
    view_.cancelCountdown();
    countdownShown_ = false;
    view_.repaintPage();
}

void RecordingControl::countdownStopPressed() {
    // The window is still marked as shown here, so the showCountdown call below takes the stop
    // branch.
    countdownStopRequested_ = true;
    log(countdownMode_ == CountdownMode::Recording ? "Press <STOP> to stop recording."
                                                   : "Press <STOP> to stop schedule.");
    showCountdown();
}

void RecordingControl::countdownCancelled() {
    // Only the window is forgotten; the recording or schedule goes on, and the next START/STOP
    // click opens a new window.
    countdownShown_ = false;
    view_.repaintPage();
}

} // namespace dormivo
