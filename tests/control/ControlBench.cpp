/*
 * Sets up the test bench. A fake page records every call the recording control makes on it.
 * ControlBench connects the control to a manual clock, a real operation log and a recording file
 * in a temporary folder. Time moves only by hand: setNow places the clock, runUntil ticks
 * whichever page timer is due earliest and puts it one period further on, and pause and the file's
 * wait callback move the clock directly. Countdown window actions call back into the control
 * through the page's control pointer, which the constructor sets. logLines and fileBytes read back
 * what was written to disk.
 */
#include "tests/control/ControlBench.h"

#include "platform/LocalTime.h"

#include <QFile>

#include <cstdlib>

namespace dormivo::test {

namespace {

// Central European time with its summer time, so local and UTC differ.
const bool zonePinned = [] { return setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1) == 0; }();

// Tick period in milliseconds for each page timer. startTimer and runUntil both use it, so a
// timer's first tick comes one period after it starts. The final return 0 is reached only for a
// value outside the three enumerators.
std::int64_t periodOf(PageTimer timer) {
    switch (timer) {
    case PageTimer::Recording:
        return 500;
    case PageTimer::ScheduleWaiting:
        return 1000;
    case PageTimer::Idle:
        return 2000;
    }
    return 0;
}

} // namespace

// Returns the value() of fromLocal's result for these fields, read in the pinned zone. For
// example, 2013-05-07 19:00:00 is taken as summer time.
std::int64_t localSeconds(int year, int month, int day, int hour, int minute, int second) {
    return fromLocal({year, month, day, hour, minute, second}).value();
}

// Keeps the latest value and also appends each one to lampHistory, so tests can check the order of
// lamp changes and not just the end state.
void FakePage::setUsbLamp(int value) {
    usbLamp = value;
    lampHistory.push_back(value);
}

// The due time is now plus one period. timerDue is keyed by timer, so starting a running timer
// again replaces its due time rather than adding a second entry.
void FakePage::startTimer(PageTimer timer) {
    timerDue[timer] = clock_.nowMillis() + periodOf(timer);
}

// Removes the timer first, then runs the onStopTimer hook if one is set. A test can use the hook
// to change the link flag, for example, between the stop and the control's next step.
void FakePage::stopTimer(PageTimer timer) {
    timerDue.erase(timer);
    if (onStopTimer)
        onStopTimer(timer);
}

void FakePage::showMessage(const QString& text, const QString& caption, MessageIcon icon) {
    messages.push_back({text, caption, icon});
}

// Records the question and answers with answerOk, so a test chooses the user's reply beforehand.
// The caption is ignored.
bool FakePage::confirm(const QString& text, const QString&) {
    questions.push_back(text);
    return answerOk;
}

// Replaces any open countdown and counts every opening, so a reopen shows up even when the mode
// and target are unchanged.
void FakePage::openCountdown(CountdownMode mode, std::int64_t target) {
    countdown = OpenCountdown{mode, target};
    ++countdownsOpened;
}

// Only an open window notifies the control. With no countdown open the call does nothing, so the
// control is never told twice.
void FakePage::cancelCountdown() {
    if (!countdown)
        return;
    countdown.reset();
    control->countdownCancelled();
}

// Unlike cancelCountdown, this notifies the control even when no countdown is open.
void FakePage::escapeCountdown() {
    countdown.reset();
    control->countdownCancelled();
}

// The control handles STOP while the window still counts as open. Only after that is the window
// cleared.
void FakePage::pressCountdownStop() {
    control->countdownStopPressed();
    countdown.reset();
}

// Records the pause and moves the clock by it at once, the way a blocking wait on the page thread
// would.
void FakePage::pause(int milliseconds) {
    pauses.push_back(milliseconds);
    clock_.advanceMillis(milliseconds);
}

// The header's member order matters: clock, log, file and link are built before control, which is
// handed references to them. The file's wait callback advances the same clock.
ControlBench::ControlBench()
    : file(clock, log, defaultPath(), [this](int ms) { clock.advanceMillis(ms); }),
      control(page,
              RecordingControlDeps{clock, strings, log, file, currentRecordingPath,
                                   link.linkConnected, link.recordingActive},
              QString()) {
    // Set after construction so that the page's countdown actions reach this control. The link
    // starts out up, and the log opens in the temporary folder.
    page.control = &control;
    link.linkConnected = 1;
    log.open(logPath());
}

void ControlBench::setNow(int year, int month, int day, int hour, int minute, int second) {
    clock.setSeconds(localSeconds(year, month, day, hour, minute, second));
}

// Each pass picks the earliest due timer; on a tie, the first in map order wins. It stops if
// nothing is due by millis; otherwise it moves the clock there and ticks that timer. The next due
// time is stored before timerTick, so a stop or restart inside the tick overrides it. Example:
// Recording due at 1000 and Idle due at 1500, run to 1600. Recording fires at 1000, both fire at
// 1500, and the clock ends at 1600.
void ControlBench::runUntil(std::int64_t millis) {
    for (;;) {
        auto next = page.timerDue.end();
        for (auto it = page.timerDue.begin(); it != page.timerDue.end(); ++it) {
            if (next == page.timerDue.end() || it->second < next->second)
                next = it;
        }
        if (next == page.timerDue.end() || next->second > millis)
            break;
        // A timer held up by a blocking step fires once, late, as a window timer does.
        const std::int64_t at = std::max(next->second, clock.nowMillis());
        const PageTimer timer = next->first;
        clock.setMillis(at);
        next->second = at + periodOf(timer);
        control.timerTick(timer);
    }
    // Never moves the clock back, in case a blocking step inside a tick already went past millis.
    clock.setMillis(std::max(millis, clock.nowMillis()));
}

void ControlBench::runUntil(int year, int month, int day, int hour, int minute, int second) {
    runUntil(localSeconds(year, month, day, hour, minute, second) * 1000);
}

std::vector<std::string> ControlBench::logLines() const {
    std::vector<std::string> lines;
    const QByteArray bytes = fileBytes(logPath());
    qsizetype from = 0;
    // Splits on CR LF only. A text ending in CR LF adds no trailing entry, so an empty string in
    // the result is an empty line that had its own CR LF.
    for (qsizetype end = bytes.indexOf("\r\n"); end >= 0; end = bytes.indexOf("\r\n", from)) {
        lines.push_back(bytes.mid(from, end - from).toStdString());
        from = end + 2;
    }
    // A final fragment with no CR LF is still kept as a line.
    if (from < bytes.size())
        lines.push_back(bytes.mid(from).toStdString());
    return lines;
}

QByteArray ControlBench::fileBytes(const QString& path) const {
    QFile f(path);
    // A missing or unreadable file reads as an empty array instead of failing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace dormivo::test
