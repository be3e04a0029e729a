/*
 * Handles the page's three timers, each acting only in its own state. A recording tick watches the
 * link and the daily end; that end closes the file and goes back to waiting. A schedule tick
 * watches for a start moment and triggers a scheduled start. An idle tick shows the link lamp and
 * examines the file box once typing has paused. Link loss and a failed sample write both stop
 * whatever runs and tell the user the time.
 */
#include "recording/control/RecordingControl.h"

#include "platform/Clock.h"
#include "platform/FixedTexts.h"
#include "recording/OperationLog.h"
#include "recording/ScheduleRules.h"
#include "recording/control/FailureTimeText.h"

namespace dormivo {

void RecordingControl::timerTick(PageTimer timer) {
    switch (timer) {
    case PageTimer::Recording:
        if (state_ == PageState::Recording)
            recordingTick();
        break;
    case PageTimer::ScheduleWaiting:
        if (state_ == PageState::ScheduleWaiting)
            scheduleTick();
        break;
    case PageTimer::Idle:
        if (state_ == PageState::Idle)
            idleTick();
        break;
    }
}

// With the countdown window open the lamp stays at 2; otherwise it alternates each tick between
// onValue and 0, e.g. 2, 0, 2 for a recording whose flag starts false.
void RecordingControl::steadyOrBlinkingLamp(bool& blinkFlag, int onValue) {
    if (countdownShown_) {
        view_.setUsbLamp(2);
        view_.setLampLabel(QString::fromLatin1(fixed::kUsbLabel));
        return;
    }
    view_.setUsbLamp(blinkFlag ? 0 : onValue);
    blinkFlag = !blinkFlag;
}

void RecordingControl::recordingTick() {
    if (deps_.linkConnected.load() != 1) {
        linkLost(PageTimer::Recording);
        return;
    }
    steadyOrBlinkingLamp(recordingBlink_, 2);
    const std::int64_t now = deps_.clock.now();
    const bool endDue = dailyEndDue(view_.pickerValues(), previousCheck_, now);
    // Moved on whether or not the end was due, so the next tick judges from this moment.
    previousCheck_ = now;
    if (endDue)
        dailyEnd(now);
}

void RecordingControl::dailyEnd(std::int64_t now) {
    // The page passes through Triggered into ScheduleWaiting, restyling the button each time; the
    // file closes only after recordingActive is cleared.
    closeCountdown();
    deps_.recordingActive.store(false);
    view_.stopTimer(PageTimer::Recording);
    state_ = PageState::Triggered;
    view_.restyleButton();
    view_.setButtonText(text(text::kStop));
    view_.setLampLabel(QString::fromLatin1(fixed::kScheduledLabel));
    state_ = PageState::ScheduleWaiting;
    view_.restyleButton();
    setControlsForRunning();
    view_.startTimer(PageTimer::ScheduleWaiting);
    log("Recording is stopped(Time triggered).");
    deps_.recordFile.close(RecordingFile::CloseReason::Stop);
    log("Schedule is started(From background).");

    // When the pickers' schedule has expired at now, the page goes back to Idle with the idle
    // timer instead of waiting.
    if (scheduleExpired(view_.pickerValues(), now)) {
        returnToIdle(PageTimer::ScheduleWaiting);
        log("Schedule is automatically stopped due to time expiration");
        view_.startTimer(PageTimer::Idle);
        return;
    }
    showCountdown();
}

void RecordingControl::scheduleTick() {
    if (deps_.linkConnected.load() != 1) {
        linkLost(PageTimer::ScheduleWaiting);
        return;
    }
    steadyOrBlinkingLamp(scheduleBlink_, 3);
    const std::int64_t now = deps_.clock.now();
    const std::optional<std::int64_t> start = latestStartMoment(view_.pickerValues(), now);
    // Any start moment reached since the previous tick counts, so a late or
    // skipped tick does not lose the night; each moment counts once.
    const bool due = start && *start > previousCheck_ && *start > lastStartMoment_;
    previousCheck_ = now;
    if (due)
        triggerScheduledStart(*start);
}

void RecordingControl::triggerScheduledStart(std::int64_t startMoment) {
    // Recorded before the start is tried, so a refused start is not retried for the same moment.
    lastStartMoment_ = startMoment;
    view_.stopTimer(PageTimer::ScheduleWaiting);
    closeCountdown();
    // In Triggered every tick and click is ignored until startRecording reaches Recording or
    // stopSchedule reaches Idle.
    state_ = PageState::Triggered;
    log("Recording is triggered.");
    startRecording(StartedBy::Schedule);
}

void RecordingControl::linkLost(PageTimer timer) {
    const bool recording = timer == PageTimer::Recording;
    view_.stopTimer(timer);
    closeCountdown();
    if (recording) {
        log("USB connection is failed, recording is to be stopped!");
        stopRecording();
    } else {
        log("USB connection is failed, schedule is to be cancelled!");
        stopSchedule();
    }
    // Shown after the page is Idle again; the time given is the moment of the message.
    view_.showMessage(text(text::kLinkFailedAtTime) + failureTimeText(deps_.clock.now()) +
                          text(text::kRecordingQuit),
                      text(text::kInformationCaption), MessageIcon::Information);
}

void RecordingControl::onSampleWriteFailed() {
    // Only a running recording is stopped; a report after it has ended is ignored.
    if (state_ != PageState::Recording)
        return;
    view_.stopTimer(PageTimer::Recording);
    closeCountdown();
    log("Data recording file can not be written, recording is to be stopped!");
    stopRecording();
    view_.showMessage(QString::fromLatin1(fixed::kFileWriteFailedAtTime) +
                          failureTimeText(deps_.clock.now()) +
                          QString::fromLatin1(fixed::kRecordingQuit),
                      QString::fromLatin1(fixed::kWarningCaption), MessageIcon::Warning);
}

void RecordingControl::idleTick() {
    if (deps_.linkConnected.load() == 1) {
        view_.setUsbLamp(2);
    } else {
        view_.setUsbLamp(1);
        view_.setLampLabel(QString::fromLatin1(fixed::kUsbLabel));
    }
    // A tick that follows an edit only clears the flag, so the box is examined one full tick after
    // the last keystroke.
    if (fileBoxEdited_) {
        fileBoxEdited_ = false;
        return;
    }
    checkFileBox();
}

void RecordingControl::fileBoxLeft() {
    if (state_ != PageState::Idle)
        return;
    fileBoxEdited_ = false;
    checkFileBox();
}

void RecordingControl::checkFileBox() {
    const QString path = view_.fileBoxText();
    // An empty box, or a path equal to the last one ignoring case, is only remembered and not
    // examined again.
    if (path.isEmpty() || path.compare(lastCheckedPath_, Qt::CaseInsensitive) == 0) {
        lastCheckedPath_ = path;
        return;
    }
    const RecordingFileCheck check = checkRecordingFile(path);
    switch (check.kind) {
    case RecordingFileKind::Recording:
        // The remark of an existing file cannot be changed any more.
        view_.setRemarksText(check.leadingText);
        view_.setRemarksEnabled(false);
        deps_.currentRecordingPath = path;
        break;
    case RecordingFileKind::Foreign:
        view_.setRemarksText(QString::fromLatin1(fixed::kWarningPrefix) +
                             QString::fromLatin1(fixed::kForeignFileMessage));
        // Noted before the message box, whose own event loop lets this timer tick again.
        lastCheckedPath_ = path;
        view_.showMessage(QString::fromLatin1(fixed::kForeignFileMessage),
                          QString::fromLatin1(fixed::kWarningCaption), MessageIcon::Warning);
        return;
    case RecordingFileKind::Absent: {
        view_.setRemarksText(QString());
        view_.setRemarksEnabled(true);
        // The extension fix changes the box; its new text differs from lastCheckedPath_ and is
        // examined on a later tick.
        const QString fixed = fixRecordingExtension(path);
        if (fixed != path)
            view_.setFileBoxText(fixed);
        break;
    }
    }
    // The text before any extension change, so a changed text is examined on the next tick.
    lastCheckedPath_ = path;
}

} // namespace dormivo
