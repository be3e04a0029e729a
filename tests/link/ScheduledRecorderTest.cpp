// The headless daily schedule under a clock moved by hand, with a real
// operation log and recording file: the page's log lines, night by night.
#include "tools/record/ScheduledRecorder.h"
#include "platform/Clock.h"
#include "platform/LocalTime.h"
#include "recording/OperationLog.h"
#include "recording/RecordingFile.h"
#include "tools/record/RecordingBlocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace dormivo::record {
namespace {

namespace fs = std::filesystem;
using Exit = ScheduledRecorder::Exit;
using Lines = std::vector<std::string>;

// The "ongoing" log line; it always follows "Recording is started" in the same second.
const std::string kOngoing = "Recording is ongoing......................................";

// Turns a local wall-clock time in the fixture's zone into epoch milliseconds, multiplying
// fromLocal's seconds by 1000.
std::int64_t localMillis(int year, int month, int day, int hour, int minute, int second) {
    return fromLocal({year, month, day, hour, minute, second}).value() * 1000;
}

// Yields an empty path if mkdtemp fails, so the file work that follows fails instead of writing
// elsewhere.
fs::path makeFolder() {
    char pattern[] = "/tmp/dormivo-schedule-XXXXXX";
    return mkdtemp(pattern) ? fs::path(pattern) : fs::path();
}

// Reads a whole file in binary mode, so the log's CR characters stay in the text.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window of the worked example: 22:00 to 06:30 the next morning.
DailyWindow nights(std::optional<CalendarDate> from, std::optional<CalendarDate> to) {
    return {{22, 0, 0}, {6, 30, 0}, from, to};
}

// The recorder on a fresh folder in Central European time (so local time and
// UTC differ); the recording file's one-second waits move the clock, as they
// hold up the recorder's thread.
class ScheduledRecorderTest : public ::testing::Test {
protected:
    ScheduledRecorderTest() {
        // The POSIX TZ string sets standard time one hour east of UTC, with summer time from the
        // last Sunday of March to the last Sunday of October. tzset makes later local conversions
        // use it.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // This is the log that logLines reads back. dir_ is declared first among the members, so
        // the folder already exists here.
        log_.open(QString::fromStdString((dir_ / "ToolOperation.log").string()));
    }
    ~ScheduledRecorderTest() override {
        // The recorder goes first because it uses the clock, log, blocks and stream. The stream is
        // closed before said_ is freed, because open_memstream keeps the buffer until then.
        recorder_.reset();
        std::fclose(out_);
        std::free(said_);
        fs::remove_all(dir_);
    }

    // dormivo-record started at that moment, the pillow found at once.
    Exit start(const DailyWindow& window, bool keepGoing, std::int64_t millis) {
        // The clock is set before the recorder is built, since scheduleValues is handed
        // clock_.now() as the moment the schedule starts from.
        clock_.setMillis(millis);
        // In the loop tests, this assignment destroys the previous case's recorder only after the
        // new one has been built on the same log, blocks and stream.
        recorder_ = std::make_unique<ScheduledRecorder>(
            scheduleValues(window, clock_.now()), keepGoing,
            ScheduledRecorderDeps{.clock = clock_,
                                  .log = log_,
                                  .blocks = blocks_,
                                  .keepAwake = [this](bool awake) { awake_.push_back(awake); },
                                  .out = out_});
        // begin decides whether to record at once or wait. Only a schedule that keeps running is
        // told the pillow is present, so a refused schedule never gets linkUp.
        const Exit begun = recorder_->begin();
        return begun == Exit::Running ? recorder_->linkUp() : begun;
    }

    // Ticks the recorder at its own pace up to `millis`, or until it ends.
    Exit runUntil(std::int64_t millis) {
        // Jumps the clock straight to each time the recorder asks to be ticked, instead of
        // stepping every second. A tick due at or before millis runs, while one due later is left
        // for the next call. An empty nextTickMillis means nothing further is scheduled and ends
        // the loop.
        Exit exit = Exit::Running;
        for (std::optional<std::int64_t> next = recorder_->nextTickMillis();
             exit == Exit::Running && next && *next <= millis; next = recorder_->nextTickMillis()) {
            clock_.setMillis(*next);
            exit = recorder_->tick();
        }
        // Only while the run continues does the clock move on to millis, so an event delivered
        // next carries that time.
        if (exit == Exit::Running)
            clock_.setMillis(millis);
        return exit;
    }
    // Runs up to `millis`, then delivers the event.
    Exit at(std::int64_t millis, Exit (ScheduledRecorder::*event)()) {
        const Exit exit = runUntil(millis);
        // The member pointer picks linkUp, linkDown, quit or writeFailed. It is called only if the
        // schedule is still running; otherwise the exit reached earlier is returned.
        return exit == Exit::Running ? (recorder_.get()->*event)() : exit;
    }

    Lines logLines() const {
        std::stringstream text(readAll(dir_ / "ToolOperation.log"));
        Lines lines;
        for (std::string line; std::getline(text, line);) {
            // Every log line must end in CR LF: getline removes the LF and pop_back removes the
            // CR. The blank line written after "Program is terminated" shows up as an empty string
            // in the expectations.
            EXPECT_TRUE(line.ends_with('\r')) << line;
            line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // The log lines written from the moment of `mark` on.
    Lines linesSince(std::size_t mark) const {
        const Lines lines = logLines();
        // mark is the line count before an event. Clamping keeps a mark larger than the log from
        // pointing past its end.
        return Lines(lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())),
                     lines.end());
    }
    std::string said() {
        // Flushes the stream so said_ and saidSize_ cover everything printed so far.
        std::fflush(out_);
        return std::string(said_, saidSize_);
    }
    std::string recording() const { return readAll(dir_ / "night.gnf"); }
    // Builds the "file is opened" log line for a stamp; its path lies in this run's own folder, so
    // it differs from run to run.
    std::string opened(const std::string& stamp) const {
        return "[" + stamp + "]:[Data recording file <" + (dir_ / "night.gnf").string() +
               "> is opened.]";
    }

    fs::path dir_ = makeFolder();
    ManualClock clock_;
    OperationLog log_{clock_};
    // The recording file waits in one-second steps, and this hook moves the manual clock instead
    // of sleeping. That is why every "opened" stamp comes one second after its trigger, as in
    // 22:00:00 to 22:00:01.
    RecordingFile file_{clock_, log_, QString::fromStdString((dir_ / "test.gnf").string()),
                        [this](int ms) { clock_.advanceMillis(ms); }};
    // Only blocks_ is given this flag; the tests read it to see whether a block is recording.
    std::atomic<bool> recordingActive_{false};
    char* said_ = nullptr;
    std::size_t saidSize_ = 0;
    std::FILE* out_ = open_memstream(&said_, &saidSize_);
    RecordingBlocks blocks_{file_, recordingActive_, (dir_ / "night.gnf").string(), "", out_};
    // Each keepAwake call appends its argument, so each true marks a recording begun and each
    // false one ended.
    std::vector<bool> awake_;
    std::unique_ptr<ScheduledRecorder> recorder_;
};

TEST_F(ScheduledRecorderTest, AWindowAcrossMidnightRecordsEachNightUntilTheLastDayIsOver) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 8}), false,
                    localMillis(2013, 5, 7, 18, 0, 0)),
              Exit::Running);
    // One second before 22:00 nothing records. The run to 23:00 passes the 22:00 trigger, and the
    // file opens a second later.
    EXPECT_EQ(runUntil(localMillis(2013, 5, 7, 21, 59, 59)), Exit::Running);
    EXPECT_FALSE(recordingActive_.load());
    EXPECT_EQ(runUntil(localMillis(2013, 5, 7, 23, 0, 0)), Exit::Running);
    EXPECT_TRUE(recordingActive_.load());
    EXPECT_EQ(awake_, std::vector<bool>{true}) << "awake while recording";

    // The schedule covers the first two nights. After the second night's 06:30 end it expires at
    // that same second, long before the run's limit two days on.
    EXPECT_EQ(runUntil(localMillis(2013, 5, 10, 12, 0, 0)), Exit::Done);
    EXPECT_EQ(logLines(),
              (Lines{
                  "[2013/ 5/ 7-18: 0: 0]:[Press <start> to start schedule.]",
                  "[2013/ 5/ 7-18: 0: 0]:[Schedule is started.]",
                  "[2013/ 5/ 7-22: 0: 0]:[Recording is triggered.]",
                  opened("2013/ 5/ 7-22: 0: 1"),
                  "[2013/ 5/ 7-22: 0: 1]:[Recording is started.]",
                  "[2013/ 5/ 7-22: 0: 1]:[" + kOngoing + "]",
                  "[2013/ 5/ 8- 6:30: 0]:[Recording is stopped(Time triggered).]",
                  "[2013/ 5/ 8- 6:30: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 8- 6:30: 0]:[Schedule is started(From background).]",
                  "[2013/ 5/ 8-22: 0: 0]:[Recording is triggered.]",
                  opened("2013/ 5/ 8-22: 0: 1"),
                  "[2013/ 5/ 8-22: 0: 1]:[Recording is started.]",
                  "[2013/ 5/ 8-22: 0: 1]:[" + kOngoing + "]",
                  "[2013/ 5/ 9- 6:30: 0]:[Recording is stopped(Time triggered).]",
                  "[2013/ 5/ 9- 6:30: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 9- 6:30: 0]:[Schedule is started(From background).]",
                  "[2013/ 5/ 9- 6:30: 0]:[Schedule is automatically stopped due to time "
                  "expiration]",
                  "[2013/ 5/ 9- 6:30: 0]:[Program is terminated.]",
                  "",
              }));
    // keepAwake goes true at each start and false at each stop: two nights give two pairs.
    EXPECT_EQ(awake_, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(recordingActive_.load());
    // Both nights append to one night.gnf, each adding a start line stamped with the second the
    // file opened.
    EXPECT_EQ(recording(), "Remarks:\r\n"
                           "TAMOSTART:[2013-05-07 22:00:01][1][1]\r\n"
                           "TAMOSTART:[2013-05-08 22:00:01][1][1]\r\n");
}

// START decides as the page's START does: the START Time of today reached
// (whatever the END Time) records at once, otherwise the schedule waits.
TEST_F(ScheduledRecorderTest, AStartInsideTheWindowRecordsAtOnceUntilItsEnd) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), false,
                    localMillis(2013, 5, 7, 23, 0, 0)),
              Exit::Running);
    // Started at 23:00, inside the window, it logs no "Schedule is started" and records at once
    // until 06:30. At 21:00 the next day, the next 22:00 start is still ahead.
    EXPECT_EQ(runUntil(localMillis(2013, 5, 8, 21, 0, 0)), Exit::Running);
    EXPECT_EQ(logLines(), (Lines{
                              "[2013/ 5/ 7-23: 0: 0]:[Press <start> to start recording.]",
                              opened("2013/ 5/ 7-23: 0: 1"),
                              "[2013/ 5/ 7-23: 0: 1]:[Recording is started.]",
                              "[2013/ 5/ 7-23: 0: 1]:[" + kOngoing + "]",
                              "[2013/ 5/ 8- 6:30: 0]:[Recording is stopped(Time triggered).]",
                              "[2013/ 5/ 8- 6:30: 0]:[Data recording file is closed.]",
                              "[2013/ 5/ 8- 6:30: 0]:[Schedule is started(From background).]",
                          }));
    EXPECT_EQ(awake_, (std::vector<bool>{true, false}));
}

TEST_F(ScheduledRecorderTest, AfterMidnightTheStartTimeOfTodayIsAheadSoItWaits) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), false,
                    localMillis(2013, 5, 8, 3, 0, 0)),
              Exit::Running);
    // Nothing records before 22:00 that day. The log goes straight from "Schedule is started" to
    // the 22:00 trigger.
    EXPECT_EQ(runUntil(localMillis(2013, 5, 8, 22, 0, 2)), Exit::Running);
    EXPECT_EQ(logLines(), (Lines{
                              "[2013/ 5/ 8- 3: 0: 0]:[Press <start> to start schedule.]",
                              "[2013/ 5/ 8- 3: 0: 0]:[Schedule is started.]",
                              "[2013/ 5/ 8-22: 0: 0]:[Recording is triggered.]",
                              opened("2013/ 5/ 8-22: 0: 1"),
                              "[2013/ 5/ 8-22: 0: 1]:[Recording is started.]",
                              "[2013/ 5/ 8-22: 0: 1]:[" + kOngoing + "]",
                          }));
}

TEST_F(ScheduledRecorderTest, OnTheLastDayTheRecordingStartedAtOnceIsTheLast) {
    const DailyWindow window{
        {20, 0, 0}, {6, 30, 0}, CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 7}};
    // At 21:00 the 20:00 start of the only scheduled day has passed, so it records at once. That
    // recording stops at 06:30 the next morning, and the schedule expires in the same second.
    ASSERT_EQ(start(window, false, localMillis(2013, 5, 7, 21, 0, 0)), Exit::Running);
    EXPECT_EQ(runUntil(localMillis(2013, 5, 9, 0, 0, 0)), Exit::Done);
    EXPECT_EQ(logLines(),
              (Lines{
                  "[2013/ 5/ 7-21: 0: 0]:[Press <start> to start recording.]",
                  opened("2013/ 5/ 7-21: 0: 1"),
                  "[2013/ 5/ 7-21: 0: 1]:[Recording is started.]",
                  "[2013/ 5/ 7-21: 0: 1]:[" + kOngoing + "]",
                  "[2013/ 5/ 8- 6:30: 0]:[Recording is stopped(Time triggered).]",
                  "[2013/ 5/ 8- 6:30: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 8- 6:30: 0]:[Schedule is started(From background).]",
                  "[2013/ 5/ 8- 6:30: 0]:[Schedule is automatically stopped due to time "
                  "expiration]",
                  "[2013/ 5/ 8- 6:30: 0]:[Program is terminated.]",
                  "",
              }));
}

TEST_F(ScheduledRecorderTest, WithoutALastDayTheNightsGoOn) {
    ASSERT_EQ(start(nights(std::nullopt, std::nullopt), false, localMillis(2013, 5, 7, 18, 0, 0)),
              Exit::Running);
    // With no first or last day the schedule never expires. From 18:00 to 23:00 three days later
    // there are four nights, shown by four trues in keepAwake, with the last night still
    // recording.
    EXPECT_EQ(runUntil(localMillis(2013, 5, 10, 23, 0, 0)), Exit::Running);
    EXPECT_TRUE(recordingActive_.load()) << "the fourth night records";
    EXPECT_EQ(awake_, (std::vector<bool>{true, false, true, false, true, false, true}));
}

TEST_F(ScheduledRecorderTest, DatesThatMakeNoScheduleAreRefusedBeforeThePillowIsSought) {
    const struct {
        const char* name;
        CalendarDate from;
        CalendarDate to;
        const char* message;
    } cases[] = {
        {"last day before the first",
         {2013, 5, 10},
         {2013, 5, 9},
         "The scheduled end date shall not be ealier than the start date,please check the filled "
         "date before launching the schedule!"},
        {"last day past",
         {2013, 5, 5},
         {2013, 5, 6},
         "The scheduled date expires and the schedule will never happen, please check the filled "
         "date before launching the schedule!"},
    };
    // Refused at begin: a last day before the first, or a last day already over at 21:00 on the
    // start day. begin prints the message, which is matched as written, schedules no tick and logs
    // nothing.
    for (const auto& c : cases) {
        clock_.setMillis(localMillis(2013, 5, 7, 21, 0, 0));
        ScheduledRecorder recorder(scheduleValues(nights(c.from, c.to), clock_.now()), false,
                                   {clock_, log_, blocks_, [](bool) {}, out_});
        EXPECT_EQ(recorder.begin(), Exit::Refused) << c.name;
        EXPECT_NE(said().find(std::string("dormivo-record: ") + c.message + "\n"),
                  std::string::npos)
            << c.name << ": " << said();
        EXPECT_FALSE(recorder.nextTickMillis()) << c.name;
    }
    EXPECT_TRUE(logLines().empty()) << "a schedule that never started leaves no line";
}

TEST_F(ScheduledRecorderTest, ALostLinkEndsTheScheduleAsOnThePage) {
    const struct {
        const char* name;
        std::int64_t lostAt;
        Lines lines;
        const char* message;
    } cases[] = {
        {"while recording",
         localMillis(2013, 5, 7, 23, 10, 5),
         {"[2013/ 5/ 7-23:10: 5]:[USB connection is failed, recording is to be stopped!]",
          "[2013/ 5/ 7-23:10: 5]:[Recording is stopped.]",
          "[2013/ 5/ 7-23:10: 5]:[Data recording file is closed.]",
          "[2013/ 5/ 7-23:10: 5]:[Program is terminated.]", ""},
         "USB connection is failed at time'2013-May-07 23:10:05'recording quit\n"},
        {"while waiting",
         localMillis(2013, 5, 7, 19, 0, 0),
         {"[2013/ 5/ 7-19: 0: 0]:[USB connection is failed, schedule is to be cancelled!]",
          "[2013/ 5/ 7-19: 0: 0]:[Schedule is stopped.]",
          "[2013/ 5/ 7-19: 0: 0]:[Program is terminated.]", ""},
         "USB connection is failed at time'2013-May-07 19:00:00'recording quit\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), false,
                        localMillis(2013, 5, 7, 18, 0, 0)),
                  Exit::Running);
        // Ticks up to one millisecond before the loss, so the lines due by then are logged and
        // left out of the mark.
        runUntil(c.lostAt - 1);
        const std::size_t mark = logLines().size();
        // Without keepGoing, a loss ends the run as LinkLost from either state. While recording,
        // it logs the stop and the file close. While waiting, it logs the schedule as cancelled
        // and stopped.
        EXPECT_EQ(at(c.lostAt, &ScheduledRecorder::linkDown), Exit::LinkLost);
        EXPECT_EQ(linesSince(mark), c.lines);
        EXPECT_NE(said().find(c.message), std::string::npos) << said();
        EXPECT_FALSE(recordingActive_.load());
        // Either keepAwake was never called, when the loss came before any night, or its last call
        // let the computer sleep.
        EXPECT_TRUE(awake_.empty() || !awake_.back());
        EXPECT_FALSE(recorder_->nextTickMillis()) << "nothing runs any more";
    }
}

TEST_F(ScheduledRecorderTest, KeepingGoingARecordingGoesOnWhenThePillowIsBackBeforeItsEnd) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 8}), true,
                    localMillis(2013, 5, 7, 22, 30, 0)),
              Exit::Running);
    const std::size_t mark = logLines().size();
    // With keepGoing, the loss at 01:00 stops the block but leaves the run going. The return at
    // 01:10, still inside the night, restarts the schedule from background and triggers a new
    // recording at once, which then ends at 06:30 as usual.
    EXPECT_EQ(at(localMillis(2013, 5, 8, 1, 0, 0), &ScheduledRecorder::linkDown), Exit::Running);
    EXPECT_FALSE(recordingActive_.load());
    EXPECT_EQ(at(localMillis(2013, 5, 8, 1, 10, 0), &ScheduledRecorder::linkUp), Exit::Running);
    EXPECT_TRUE(recordingActive_.load());
    EXPECT_EQ(runUntil(localMillis(2013, 5, 8, 7, 0, 0)), Exit::Running);
    EXPECT_EQ(linesSince(mark),
              (Lines{
                  "[2013/ 5/ 8- 1: 0: 0]:[USB connection is failed, recording is to be stopped!]",
                  "[2013/ 5/ 8- 1: 0: 0]:[Recording is stopped.]",
                  "[2013/ 5/ 8- 1: 0: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 8- 1:10: 0]:[Schedule is started(From background).]",
                  "[2013/ 5/ 8- 1:10: 0]:[Recording is triggered.]",
                  opened("2013/ 5/ 8- 1:10: 1"),
                  "[2013/ 5/ 8- 1:10: 1]:[Recording is started.]",
                  "[2013/ 5/ 8- 1:10: 1]:[" + kOngoing + "]",
                  "[2013/ 5/ 8- 6:30: 0]:[Recording is stopped(Time triggered).]",
                  "[2013/ 5/ 8- 6:30: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 8- 6:30: 0]:[Schedule is started(From background).]",
              }));
    EXPECT_NE(said().find("dormivo-record: waiting for the pillow to come back\n"),
              std::string::npos);
    EXPECT_EQ(awake_, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ScheduledRecorderTest, KeepingGoingThePillowBackLaterFindsTheScheduleWhereItStands) {
    const struct {
        const char* name;
        std::int64_t lostAt;
        std::int64_t backAt;
        bool recordingWhenBack;
        Lines afterReturn;
    } cases[] = {
        {"lost while waiting, back inside the night's window",
         localMillis(2013, 5, 7, 19, 0, 0),
         localMillis(2013, 5, 7, 23, 0, 0),
         true,
         {"[2013/ 5/ 7-23: 0: 0]:[Schedule is started(From background).]",
          "[2013/ 5/ 7-23: 0: 0]:[Recording is triggered.]", "opened 2013/ 5/ 7-23: 0: 1",
          "[2013/ 5/ 7-23: 0: 1]:[Recording is started.]",
          "[2013/ 5/ 7-23: 0: 1]:[" + kOngoing + "]"}},
        {"lost while recording, back after the night's end",
         localMillis(2013, 5, 8, 5, 0, 0),
         localMillis(2013, 5, 8, 7, 0, 0),
         false,
         {"[2013/ 5/ 8- 7: 0: 0]:[Schedule is started(From background).]"}},
        {"lost while waiting, back after a whole night",
         localMillis(2013, 5, 7, 19, 0, 0),
         localMillis(2013, 5, 8, 7, 0, 0),
         false,
         {"[2013/ 5/ 8- 7: 0: 0]:[Schedule is started(From background).]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), true,
                        localMillis(2013, 5, 7, 18, 0, 0)),
                  Exit::Running);
        // keepGoing keeps the run alive after the loss, in each case.
        EXPECT_EQ(at(c.lostAt, &ScheduledRecorder::linkDown), Exit::Running);
        const std::size_t mark = logLines().size();
        // The pillow's return re-enters the schedule at the current time. Inside a night's window
        // it triggers at once; after a window's end it only restarts the schedule and waits for
        // the next 22:00.
        EXPECT_EQ(at(c.backAt, &ScheduledRecorder::linkUp), Exit::Running);
        Lines expected = c.afterReturn;
        for (std::string& line : expected) {
            // An entry written as "opened " plus a stamp becomes the full line, whose path depends
            // on the fixture's folder.
            if (line.starts_with("opened "))
                line = opened(line.substr(7));
        }
        EXPECT_EQ(linesSince(mark), expected);
        EXPECT_EQ(recordingActive_.load(), c.recordingWhenBack);

        // Whatever was missed, the next night records.
        EXPECT_EQ(runUntil(localMillis(2013, 5, 8, 23, 0, 0)), Exit::Running);
        EXPECT_TRUE(recordingActive_.load());
        // The last four lines are trigger, opened, started and ongoing, so the fourth from the end
        // must be the 22:00 trigger.
        EXPECT_EQ(linesSince(0).end()[-4], "[2013/ 5/ 8-22: 0: 0]:[Recording is triggered.]");
        // Quit closes the recording before the next case builds a new recorder on the same log and
        // file. Marks taken from the log's current length keep earlier cases' lines out.
        recorder_->quit();
    }
}

TEST_F(ScheduledRecorderTest, KeepingGoingWithoutThePillowTheScheduleStillExpires) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 7}), true,
                    localMillis(2013, 5, 7, 22, 30, 0)),
              Exit::Running);
    const std::size_t mark = logLines().size();
    // The window covers only the first night, with keepGoing. After the loss at 01:00 the run
    // keeps waiting for the pillow until the night could still resume.
    EXPECT_EQ(at(localMillis(2013, 5, 8, 1, 0, 0), &ScheduledRecorder::linkDown), Exit::Running);
    EXPECT_EQ(runUntil(localMillis(2013, 5, 8, 6, 29, 0)), Exit::Running)
        << "the night could still go on";
    EXPECT_EQ(runUntil(localMillis(2013, 5, 9, 0, 0, 0)), Exit::Done);
    // mark + 3 skips the three lines logged at the loss: the warning, the stop and the file close.
    // At 06:30 the schedule expires and the run ends as Done without the pillow ever returning.
    EXPECT_EQ(linesSince(mark + 3),
              (Lines{
                  "[2013/ 5/ 8- 6:30: 0]:[Schedule is automatically stopped due to time "
                  "expiration]",
                  "[2013/ 5/ 8- 6:30: 0]:[Program is terminated.]",
                  "",
              }));
}

TEST_F(ScheduledRecorderTest, AQuitSignalEndsWithTheClosingLines) {
    const struct {
        const char* name;
        std::int64_t quitAt;
        Lines lines;
        std::string file;
    } cases[] = {
        {"while waiting",
         localMillis(2013, 5, 7, 19, 0, 0),
         {"[2013/ 5/ 7-19: 0: 0]:[Program is terminated.]", ""},
         ""},
        {"while recording",
         localMillis(2013, 5, 8, 2, 0, 0),
         {"[2013/ 5/ 8- 2: 0: 0]:[Recording is stopped(Due to program quit).]",
          "[2013/ 5/ 8- 2: 0: 0]:[Data recording file is closed(Due to program quit).]",
          "[2013/ 5/ 8- 2: 0: 0]:[Program is terminated.]", ""},
         "Remarks:\r\nTAMOSTART:[2013-05-07 22:00:01][1][1]\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is removed before each case, so the waiting case shows that nothing wrote it.
        // Reading a missing file yields an empty string.
        fs::remove(dir_ / "night.gnf");
        ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), false,
                        localMillis(2013, 5, 7, 18, 0, 0)),
                  Exit::Running);
        runUntil(c.quitAt - 1);
        const std::size_t mark = logLines().size();
        // quit ends as Done from either state. While recording, it logs the stop and the close
        // with the quit reason, and night.gnf keeps only the start line from 22:00:01.
        EXPECT_EQ(at(c.quitAt, &ScheduledRecorder::quit), Exit::Done);
        EXPECT_EQ(linesSince(mark), c.lines);
        EXPECT_EQ(recording(), c.file);
        EXPECT_FALSE(recordingActive_.load());
        EXPECT_TRUE(awake_.empty() || !awake_.back()) << "the computer may sleep again";
        EXPECT_FALSE(recorder_->nextTickMillis());
    }
}

TEST_F(ScheduledRecorderTest, AFileThatTakesNoMoreLinesEndsTheSchedule) {
    ASSERT_EQ(start(nights(CalendarDate{2013, 5, 7}, CalendarDate{2013, 5, 9}), false,
                    localMillis(2013, 5, 7, 23, 0, 0)),
              Exit::Running);
    const std::size_t mark = logLines().size();
    // A failed write at 23:30 ends the run as FileFailed even though the last day is two days off.
    // The log shows the warning, stop, close and termination lines, and a notice is printed that
    // the file takes no more lines.
    EXPECT_EQ(at(localMillis(2013, 5, 7, 23, 30, 0), &ScheduledRecorder::writeFailed),
              Exit::FileFailed);
    EXPECT_EQ(linesSince(mark),
              (Lines{
                  "[2013/ 5/ 7-23:30: 0]:[Data recording file can not be written, recording is to "
                  "be stopped!]",
                  "[2013/ 5/ 7-23:30: 0]:[Recording is stopped.]",
                  "[2013/ 5/ 7-23:30: 0]:[Data recording file is closed.]",
                  "[2013/ 5/ 7-23:30: 0]:[Program is terminated.]",
                  "",
              }));
    EXPECT_NE(said().find("does not take any more lines"), std::string::npos) << said();
}

} // namespace
} // namespace dormivo::record
