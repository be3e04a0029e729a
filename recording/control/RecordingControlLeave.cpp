/*
 * Ends the monitoring page in three ways: dataAnalysis leaves it for analysis, closeRequested
 * closes the window, and programQuit answers a request from outside. Each one stops sample
 * appending and the current state's timer, then closes the file. The closing lines are written
 * only when a running recording is stopped.
 */
#include "recording/control/RecordingControl.h"

#include "platform/FixedTexts.h"
#include "recording/OperationLog.h"

#include <string>

namespace dormivo {

namespace {

const QString kConfirmation = QString::fromLatin1(fixed::kConfirmationCaption);

// Triggered falls to Idle here, but every caller skips stopping a timer in Triggered.
PageTimer timerOf(PageState state) {
    switch (state) {
    case PageState::Recording:
        return PageTimer::Recording;
    case PageState::ScheduleWaiting:
        return PageTimer::ScheduleWaiting;
    default:
        return PageTimer::Idle;
    }
}

} // namespace

bool RecordingControl::dataAnalysis() {
    // Read before any refusal, so the typed name is kept even when leaving is refused.
    recordingFileName_ = view_.fileBoxText();
    // The page is not left while the countdown window is open.
    if (countdownShown_)
        return false;
    bool closeWithLogLine = false;
    // The question is asked only for a recording with the link up; in any other case the file
    // closes without its closing lines.
    if (state_ == PageState::Recording && deps_.linkConnected.load() == 1) {
        if (!view_.confirm(QString::fromLatin1(fixed::kQuitRecordingQuestion), kConfirmation))
            return false;
        // The question's own event loop lets the timers run: the link may have
        // ended the recording meanwhile, and its file is closed already.
        closeWithLogLine = state_ == PageState::Recording;
    }
    deps_.recordingActive.store(false);
    view_.requestThreadsStop();
    if (state_ != PageState::Triggered)
        view_.stopTimer(timerOf(state_));
    if (closeWithLogLine)
        deps_.recordFile.close(RecordingFile::CloseReason::Stop);
    else
        deps_.recordFile.closeSilently();
    log("Press button <Data Analysis> and leave data monitoring page.");
    deps_.log.writeEmptyLine();
    view_.pause(300);
    return true;
}

bool RecordingControl::closeRequested() {
    bool quitRecording = false;
    if (state_ == PageState::Recording && deps_.linkConnected.load() == 1) {
        if (!view_.confirm(QString::fromLatin1(fixed::kQuitWhileRecordingQuestion), kConfirmation))
            return false;
        quitRecording = state_ == PageState::Recording;
    }
    log("Press <close> to leave data monitor page and quit program.");
    endForQuit(quitRecording);
    return true;
}

void RecordingControl::programQuit(std::string_view cause) {
    // No question is asked here, and a running recording is always stopped with its closing lines.
    deps_.log.writeLogLine("Program is asked to quit (" + std::string(cause) + ").");
    endForQuit(state_ == PageState::Recording);
}

void RecordingControl::endForQuit(bool quitRecording) {
    // Only a stopped recording gets its log line and the ProgramQuit close; otherwise the file
    // closes without closing lines.
    if (quitRecording) {
        deps_.recordingActive.store(false);
        view_.stopTimer(PageTimer::Recording);
        log("Recording is stopped(Due to program quit).");
        deps_.recordFile.close(RecordingFile::CloseReason::ProgramQuit);
    } else {
        // Nothing is appended any more once the program has said it ends.
        deps_.recordingActive.store(false);
        if (state_ != PageState::Triggered)
            view_.stopTimer(timerOf(state_));
        deps_.recordFile.closeSilently();
    }
    closeCountdown();
    log("Program is terminated.");
    deps_.log.writeEmptyLine();
}

} // namespace dormivo
