/*
 * Runs the monitoring page's daily schedule without a window, as a state machine fed with link
 * reports, quit and write-failure events, and ticks. scheduleValues first turns the command-line
 * window into the schedule's four values. After begin, a link-up leads to startProcedure, which
 * records at once or waits. Waiting ticks start a block at each new start moment, and Recording
 * ticks close it at the day's end. A lost link ends the run or, with keepGoing, parks in
 * PillowLost until goOnWithoutPillow resumes. nextTickMillis tells the caller when to tick.
 */
#include "tools/record/ScheduledRecorder.h"

#include "platform/Clock.h"
#include "platform/LocalTime.h"
#include "platform/StringTable.h"
#include "recording/OperationLog.h"
#include "recording/ScheduleRules.h"
#include "tools/record/LinkLossMessage.h"
#include "tools/record/RecordingBlocks.h"

#include <cstring>

namespace dormivo::record {

namespace {

// The page's timers 1 and 2.
constexpr std::int64_t kRecordingTickMillis = 500;
constexpr std::int64_t kWaitingTickMillis = 1000;

// A last day no schedule reaches: without --to the schedule goes on.
constexpr CalendarDate kNoLastDay{9999, 12, 31};

std::int64_t dateValue(const CalendarDate& date, std::int64_t fallback) {
    // When the local moment cannot be formed, the fallback comes back instead; the caller passes
    // now.
    return fromLocal({date.year, date.month, date.day, 1, 1, 1}).value_or(fallback);
}

// Held on the day the page's time pickers keep their values on.
std::int64_t timeValue(const TimeOfDay& time, std::int64_t fallback) {
    return fromLocal({2004, 1, 1, time.hour, time.minute, time.second}).value_or(fallback);
}

} // namespace

ScheduleValues scheduleValues(const DailyWindow& window, std::int64_t now) {
    const LocalDateTime today = toLocal(now);
    ScheduleValues v;
    v.startDate =
        dateValue(window.from.value_or(CalendarDate{today.year, today.month, today.day}), now);
    v.endDate = dateValue(window.to.value_or(kNoLastDay), now);
    v.startTime = timeValue(window.start, now);
    v.endTime = timeValue(window.end, now);
    return v;
}

ScheduledRecorder::ScheduledRecorder(const ScheduleValues& schedule, bool keepGoing,
                                     const ScheduledRecorderDeps& deps)
    : schedule_(schedule), keepGoing_(keepGoing), deps_(deps) {}

void ScheduledRecorder::log(const char* message) {
    deps_.log.writeLogLine(message);
}

ScheduledRecorder::Exit ScheduledRecorder::begin() {
    // This decision is made now only to refuse early. startProcedure decides again when the link
    // comes up, so a schedule still ahead at launch is judged at that later time.
    const StartDecision decision = decideAtStart(schedule_, deps_.clock.now());
    if (decision == StartDecision::EndBeforeStart || decision == StartDecision::Expired)
        return startProcedure();
    std::fputs("dormivo-record: waiting for the pillow\n", deps_.out);
    return Exit::Running;
}

ScheduledRecorder::Exit ScheduledRecorder::startProcedure() {
    const StringTable strings;
    switch (decideAtStart(schedule_, deps_.clock.now())) {
    case StartDecision::EndBeforeStart:
        std::fprintf(deps_.out, "dormivo-record: %s\n",
                     qPrintable(strings.load(text::kEndBeforeStartMessage)));
        return end(Exit::Refused);
    case StartDecision::Expired:
        std::fprintf(deps_.out, "dormivo-record: %s\n",
                     qPrintable(strings.load(text::kExpiredMessage)));
        return end(Exit::Refused);
    case StartDecision::RecordNow:
        // RecordNow starts a block at once, logged as the page's START press and marked as started
        // by hand.
        log("Press <start> to start recording.");
        return startRecording(StartedBy::Hand);
    case StartDecision::Wait:
        break;
    }
    log("Press <start> to start schedule.");
    state_ = State::Waiting;
    // Setting previousCheck_ to this moment means the first tick fires only for a start moment
    // after it, not for one already past.
    previousCheck_ = deps_.clock.now();
    lastTickMillis_ = deps_.clock.nowMillis();
    log("Schedule is started.");
    std::fputs("dormivo-record: waiting for the start time\n", deps_.out);
    return Exit::Running;
}

ScheduledRecorder::Exit ScheduledRecorder::trigger() {
    log("Recording is triggered.");
    return startRecording(StartedBy::Schedule);
}

ScheduledRecorder::Exit ScheduledRecorder::startRecording(StartedBy how) {
    if (!deps_.blocks.start(how))
        return end(Exit::FileFailed);
    state_ = State::Recording;
    // Restarting previousCheck_ here makes the first Recording tick look only for an end moment
    // after the block began.
    previousCheck_ = deps_.clock.now();
    lastTickMillis_ = deps_.clock.nowMillis();
    deps_.keepAwake(true);
    log("Recording is started.");
    log("Recording is ongoing......................................");
    return Exit::Running;
}

ScheduledRecorder::Exit ScheduledRecorder::linkUp() {
    switch (state_) {
    case State::AwaitingPillow:
        return startProcedure();
    case State::PillowLost:
        return goOnWithoutPillow(true);
    default:
        return Exit::Running;
    }
}

ScheduledRecorder::Exit ScheduledRecorder::linkDown() {
    // A link lost while awaiting the pillow, after the end, or while already lost changes nothing.
    const bool recording = state_ == State::Recording;
    if (!recording && state_ != State::Waiting)
        return Exit::Running;
    if (recording) {
        log("USB connection is failed, recording is to be stopped!");
        deps_.keepAwake(false);
        log("Recording is stopped.");
        deps_.blocks.stop(RecordingFile::CloseReason::Stop);
    } else {
        log("USB connection is failed, schedule is to be cancelled!");
        log("Schedule is stopped.");
    }
    std::fprintf(deps_.out, "%s\n", linkLossMessage(deps_.clock.now()).c_str());
    if (!keepGoing_)
        return end(Exit::LinkLost);
    std::fputs("dormivo-record: waiting for the pillow to come back\n", deps_.out);
    // previousCheck_ is left as it was, so goOnWithoutPillow can tell which start and end moments
    // passed while the pillow was away.
    lostWhileRecording_ = recording;
    state_ = State::PillowLost;
    lastTickMillis_ = deps_.clock.nowMillis();
    return Exit::Running;
}

ScheduledRecorder::Exit ScheduledRecorder::tick() {
    const std::int64_t now = deps_.clock.now();
    switch (state_) {
    case State::Waiting: {
        // Tick times are kept in milliseconds for the timer, while schedule moments are compared
        // in the clock's seconds.
        lastTickMillis_ = deps_.clock.nowMillis();
        const std::optional<std::int64_t> start = latestStartMoment(schedule_, now);
        // As on the page: any start moment reached since the previous tick
        // counts, each once.
        const bool due = start && *start > previousCheck_ && *start > lastStartMoment_;
        previousCheck_ = now;
        if (!due)
            return Exit::Running;
        // Remembering the start keeps it from firing twice. With ticks at 21:59:59 and 22:00:00
        // and the latest start at 22:00:00, the second tick triggers, and the next one finds no
        // newer start.
        lastStartMoment_ = *start;
        return trigger();
    }
    case State::Recording: {
        lastTickMillis_ = deps_.clock.nowMillis();
        // The day's end counts when it fell between the previous check and now, so a late tick
        // still closes the block.
        const bool endDue = dailyEndDue(schedule_, previousCheck_, now);
        previousCheck_ = now;
        return endDue ? dailyEnd(now) : Exit::Running;
    }
    case State::PillowLost:
        lastTickMillis_ = deps_.clock.nowMillis();
        return goOnWithoutPillow(false);
    default:
        return Exit::Running;
    }
}

ScheduledRecorder::Exit ScheduledRecorder::dailyEnd(std::int64_t now) {
    deps_.keepAwake(false);
    log("Recording is stopped(Time triggered).");
    deps_.blocks.stop(RecordingFile::CloseReason::Stop);
    // As on the page, the schedule restarts in the background after each daily stop, and then it
    // checks whether any day is left.
    log("Schedule is started(From background).");
    if (scheduleExpired(schedule_, now)) {
        log("Schedule is automatically stopped due to time expiration");
        return end(Exit::Done);
    }
    state_ = State::Waiting;
    previousCheck_ = now;
    std::fputs("dormivo-record: waiting for the next start time\n", deps_.out);
    return Exit::Running;
}

// Where the schedule stands once the pillow is back: a day's window that
// opened while it was away and is still open starts; a recording it
// interrupted goes on while its day's end has not come; otherwise the
// schedule waits for its next day, or ends when none remains. Without the
// pillow, only the end of the schedule is watched for.
ScheduledRecorder::Exit ScheduledRecorder::goOnWithoutPillow(bool pillowBack) {
    const std::int64_t now = deps_.clock.now();
    const std::optional<std::int64_t> start = latestStartMoment(schedule_, now);
    // A window counts as newly opened only if its start came after the last check before the loss
    // and was not used yet. Its end must also not have come since that start.
    const bool newWindowOpen = start && *start > previousCheck_ && *start > lastStartMoment_ &&
                               !dailyEndDue(schedule_, *start, now);
    // An interrupted block goes on only if the day's end has not passed since the last check
    // before the loss. For example, lost at 23:00 in a window ending at 06:00, it resumes when the
    // pillow is back at 02:00 but not at 07:00.
    const bool recordingWouldRun =
        lostWhileRecording_ && !dailyEndDue(schedule_, previousCheck_, now);
    // The schedule counts as over only when neither of those would record.
    const bool over = !newWindowOpen && !recordingWouldRun && scheduleExpired(schedule_, now);
    if (!pillowBack) {
        if (!over)
            return Exit::Running;
        log("Schedule is automatically stopped due to time expiration");
        return end(Exit::Done);
    }
    log("Schedule is started(From background).");
    if (newWindowOpen) {
        lastStartMoment_ = *start;
        return trigger();
    }
    if (recordingWouldRun)
        return trigger();
    if (over) {
        log("Schedule is automatically stopped due to time expiration");
        return end(Exit::Done);
    }
    state_ = State::Waiting;
    previousCheck_ = now;
    lastTickMillis_ = deps_.clock.nowMillis();
    std::fputs("dormivo-record: waiting for the next start time\n", deps_.out);
    return Exit::Running;
}

ScheduledRecorder::Exit ScheduledRecorder::quit() {
    // A second quit after the end returns Done without writing the closing log lines again.
    if (state_ == State::Ended)
        return Exit::Done;
    if (state_ == State::Recording) {
        deps_.keepAwake(false);
        log("Recording is stopped(Due to program quit).");
        deps_.blocks.stop(RecordingFile::CloseReason::ProgramQuit);
    }
    return end(Exit::Done);
}

ScheduledRecorder::Exit ScheduledRecorder::writeFailed() {
    if (state_ != State::Recording)
        return Exit::Running;
    log("Data recording file can not be written, recording is to be stopped!");
    deps_.keepAwake(false);
    log("Recording is stopped.");
    deps_.blocks.stop(RecordingFile::CloseReason::Stop);
    std::fprintf(deps_.out, "dormivo-record: %s does not take any more lines: %s\n",
                 deps_.blocks.path().c_str(), std::strerror(deps_.blocks.writeError()));
    return end(Exit::FileFailed);
}

ScheduledRecorder::Exit ScheduledRecorder::end(Exit why) {
    // Ended stops the ticks: nextTickMillis returns none from here on.
    state_ = State::Ended;
    // A refused schedule never started, so it leaves nothing in the log.
    if (why != Exit::Refused) {
        log("Program is terminated.");
        deps_.log.writeEmptyLine();
    }
    return why;
}

std::optional<std::int64_t> ScheduledRecorder::nextTickMillis() const {
    // The timers run 500 ms while recording and 1000 ms while waiting. AwaitingPillow and Ended
    // have no timer, so the caller waits for events alone.
    switch (state_) {
    case State::Recording:
        return lastTickMillis_ + kRecordingTickMillis;
    case State::Waiting:
    case State::PillowLost:
        return lastTickMillis_ + kWaitingTickMillis;
    default:
        return std::nullopt;
    }
}

} // namespace dormivo::record
