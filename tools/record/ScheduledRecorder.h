#pragma once

#include "recording/RecordingFile.h"
#include "recording/ScheduleValues.h"
#include "tools/record/RecordOptions.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>

namespace dormivo {
class Clock;
class OperationLog;
} // namespace dormivo

namespace dormivo::record {

class RecordingBlocks;

// The four schedule values a daily window stands for at `now`: from its first
// day (today when not given) to its last (none: every day from then on).
ScheduleValues scheduleValues(const DailyWindow& window, std::int64_t now);

struct ScheduledRecorderDeps {
    const Clock& clock;
    OperationLog& log;
    RecordingBlocks& blocks;
    // Asked to hold the computer awake while a recording runs, and to let go.
    std::function<void(bool)> keepAwake;
    // Where the recorder tells what it does and why it ends.
    std::FILE* out;
};

// The daily schedule without a desktop: the monitoring page's schedule with
// its rules and its log lines, driven by the link's reports and by ticks at
// the page's timer periods. The first report of the link up plays START; a
// lost link ends the schedule as on the page, or, asked to keep going, waits
// for the pillow and goes on where the schedule stands by then.
class ScheduledRecorder {
public:
    enum class Exit {
        Running,
        Done,       // the schedule expired, or a quit signal came
        Refused,    // the dates make no schedule (messages 524, 525)
        LinkLost,   // the link was lost and the recorder was not asked to keep going
        FileFailed, // the recording file could not be opened or took no more lines
    };

    ScheduledRecorder(const ScheduleValues& schedule, bool keepGoing,
                      const ScheduledRecorderDeps& deps);

    // Checks the dates at once, so a schedule that can never run is refused
    // before any pillow is found.
    Exit begin();
    Exit linkUp();
    Exit linkDown();
    // A tick of the page's timer that runs in the current state.
    Exit tick();
    Exit quit();
    // The file did not take a sample line.
    Exit writeFailed();

    // When the next tick is due (milliseconds since 1970); none while no
    // timer runs (before the first link report, and once ended).
    std::optional<std::int64_t> nextTickMillis() const;

private:
    enum class State { AwaitingPillow, Waiting, Recording, PillowLost, Ended };

    Exit startProcedure();
    Exit trigger();
    Exit startRecording(StartedBy how);
    Exit dailyEnd(std::int64_t now);
    Exit goOnWithoutPillow(bool pillowBack);
    Exit end(Exit why);
    void log(const char* message);

    ScheduleValues schedule_;
    bool keepGoing_;
    ScheduledRecorderDeps deps_;
    State state_ = State::AwaitingPillow;
    // The moment of the last tick (or of the start of the state), so a start
    // or end moment that fell between two ticks is still acted on; frozen
    // while the pillow is away.
    std::int64_t previousCheck_ = 0;
    std::int64_t lastStartMoment_ = 0;
    std::int64_t lastTickMillis_ = 0;
    bool lostWhileRecording_ = false;
};

} // namespace dormivo::record
