/*
 * Checks the schedule's edge cases: start and end moments that fall between two ticks, a day whose
 * recording ends as soon as it starts, a clock set back, a start refused at the last moment, and a
 * sample line that can't be written. Tests move the bench clock with runUntil. Some overwrite a
 * timer's entry in timerDue to model a late or skipped tick. countMessages then counts how often a
 * message was logged, so a double start or stop shows as a count of 2.
 */
#include "tests/control/ScheduleFixture.h"

#include <QFileInfo>

#include <algorithm>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

using Lines = std::vector<std::string>;

// Counts lines whose message ends just before the last character, as in "[stamp]:[Recording is
// triggered.]", with at least two characters before the message. The size test also keeps the
// start position given to compare from wrapping below zero for short lines.
long countMessages(const Lines& lines, const std::string& message) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.size() > message.size() + 2 &&
               line.compare(line.size() - message.size() - 1, message.size(), message) == 0;
    });
}

class ScheduleFixTest : public ScheduleFixture {
protected:
    // The next tick of `timer` comes only at `millis`, as after a stalled event loop.
    void delayNextTick(PageTimer timer, std::int64_t millis) {
        // Asserting first means a due time is only ever set for a timer that is running.
        ASSERT_TRUE(bench.page.running(timer));
        bench.page.timerDue[timer] = millis;
    }
};

// The schedule waits from 18:00, and the clock runs with on-time ticks up to the last tick before
// the start moment. The next tick is then pushed to lateTick plus 300 ms. A start moment passed
// over between two ticks must still trigger exactly once, even across midnight. It must not
// trigger when the START Date is a later day.
TEST_F(ScheduleFixTest, StartMomentBetweenTwoTicksStillStartsThatNight) {
    struct Case {
        const char* name;
        Day startDate;
        TimeOfDay startTime;
        TimeOfDay lastOnTimeTick; // on 7 May
        Day lateDay;
        TimeOfDay lateTick;
        bool starts;
    };
    const Case cases[] = {
        {"a tick 1.3 s late",
         {2013, 5, 7},
         {22, 0, 0},
         {21, 59, 59},
         {2013, 5, 7},
         {22, 0, 1},
         true},
        {"a skipped minute",
         {2013, 5, 7},
         {22, 0, 0},
         {21, 59, 30},
         {2013, 5, 7},
         {22, 1, 0},
         true},
        {"across midnight",
         {2013, 5, 7},
         {23, 59, 59},
         {23, 59, 58},
         {2013, 5, 8},
         {0, 0, 1},
         true},
        {"before the START Date",
         {2013, 5, 8},
         {22, 0, 0},
         {21, 59, 59},
         {2013, 5, 7},
         {22, 0, 1},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        b.page.pickers = pickerValues(c.startDate, c.startTime, {2013, 5, 9}, {6, 30, 0});
        b.setNow(2013, 5, 7, 18, 0, 0);
        b.control.startStopClicked();
        ASSERT_EQ(b.control.state(), PageState::ScheduleWaiting);

        b.runUntil(2013, 5, 7, c.lastOnTimeTick.hour, c.lastOnTimeTick.minute,
                   c.lastOnTimeTick.second);
        // The late tick in milliseconds. For example, 22:00:01 on 7 May becomes that local second
        // times 1000, plus 300, which is 1.3 s past the 22:00:00 start.
        const std::int64_t late =
            localSeconds(c.lateDay.year, c.lateDay.month, c.lateDay.day, c.lateTick.hour,
                         c.lateTick.minute, c.lateTick.second) *
                1000 +
            300;
        b.page.timerDue[PageTimer::ScheduleWaiting] = late;
        b.runUntil(late);

        EXPECT_EQ(b.control.state(), c.starts ? PageState::Recording : PageState::ScheduleWaiting);
        EXPECT_EQ(countMessages(b.logLines(), "Recording is triggered."), c.starts ? 1 : 0);
    }
}

// START Time and END Time are both 22:00, so the first recording tick stops the recording at
// 22:00:01 and the page waits again. The same day must not start twice before 8 May's 22:00, which
// brings the second start and the second stop.
TEST_F(ScheduleFixTest, EachDayStartsOnceEvenWhenItsRecordingEndsAtOnce) {
    // START Time equal to END Time(Per day): stopped again at the first tick of timer 1.
    pressStart(pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {22, 0, 0}), {2013, 5, 7},
               {18, 0, 0});
    bench.runUntil(2013, 5, 7, 22, 0, 2);
    Lines lines = bench.logLines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[6], "[2013/ 5/ 7-22: 0: 1]:[Recording is stopped(Time triggered).]");
    EXPECT_EQ(bench.control.state(), PageState::ScheduleWaiting);

    bench.runUntil(2013, 5, 8, 21, 59, 0);
    EXPECT_EQ(countMessages(bench.logLines(), "Recording is triggered."), 1);
    bench.runUntil(2013, 5, 8, 22, 0, 30);
    EXPECT_EQ(countMessages(bench.logLines(), "Recording is triggered."), 2);
    EXPECT_EQ(countMessages(bench.logLines(), "Recording is stopped(Time triggered)."), 2);
}

// After the 7 May start at 22:00, the clock is put back to 21:00:05 and so passes 22:00 a second
// time. The day already started must not trigger again.
TEST_F(ScheduleFixTest, ClockSetBackAfterAStartDoesNotStartThatDayAgain) {
    pressStart(pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {22, 0, 0}), {2013, 5, 7},
               {18, 0, 0});
    bench.runUntil(2013, 5, 7, 22, 0, 5);
    ASSERT_EQ(bench.control.state(), PageState::ScheduleWaiting);
    ASSERT_EQ(countMessages(bench.logLines(), "Recording is triggered."), 1);

    // The system clock is put back an hour; the page's timers go on ticking.
    bench.setNow(2013, 5, 7, 21, 0, 5);
    // Rescheduled one second after the set-back time, so waiting ticks resume at once on the new
    // clock.
    bench.page.timerDue[PageTimer::ScheduleWaiting] = bench.clock.nowMillis() + 1000;
    bench.runUntil(2013, 5, 7, 22, 0, 30);
    EXPECT_EQ(countMessages(bench.logLines(), "Recording is triggered."), 1);
    EXPECT_EQ(bench.control.state(), PageState::ScheduleWaiting);
}

// The recording tick due just after 06:29:59 is pushed to 06:31:10, jumping over the 06:30 end
// minute. That late tick must still stop the recording, and the stop line carries the late tick's
// time, third from the end of the log.
TEST_F(ScheduleFixTest, EndMinuteBetweenTwoTicksStillEndsTheRecording) {
    pressStart(pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0}), {2013, 5, 7},
               {21, 0, 0});
    bench.runUntil(2013, 5, 8, 6, 29, 59);
    ASSERT_EQ(bench.control.state(), PageState::Recording);
    delayNextTick(PageTimer::Recording, localSeconds(2013, 5, 8, 6, 31, 10) * 1000);
    bench.runUntil(2013, 5, 8, 6, 31, 10);

    EXPECT_EQ(bench.control.state(), PageState::ScheduleWaiting);
    const Lines lines = bench.logLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3],
              "[2013/ 5/ 8- 6:31:10]:[Recording is stopped(Time triggered).]");
}

// START at 06:45 on 7 May is already past that day's 06:30 end. The recording still runs on until
// 06:30 on 8 May, not stopping earlier.
TEST_F(ScheduleFixTest, RecordingStartedAfterTheEndMinuteRunsToTheNextOne) {
    pressStart(pickerValues({2013, 5, 7}, {6, 0, 0}, {2013, 5, 9}, {6, 30, 0}), {2013, 5, 7},
               {6, 45, 0});
    ASSERT_EQ(bench.control.state(), PageState::Recording);
    bench.runUntil(2013, 5, 8, 6, 29, 59);
    EXPECT_EQ(bench.control.state(), PageState::Recording);
    bench.runUntil(2013, 5, 8, 6, 30, 0);
    EXPECT_EQ(bench.control.state(), PageState::ScheduleWaiting);
}

// The hook runs when the waiting timer is stopped at the 22:00 start, and it then drops the link
// or empties the file box. The start must be refused with one message. The page must return to
// Idle with only timer Idle due, the button reading START, the controls enabled, link recording
// off and no file created.
TEST_F(ScheduleFixTest, RefusedScheduledStartReturnsToIdle) {
    struct Case {
        const char* name;
        bool dropLink;
        const char* message;
    };
    const Case cases[] = {
        {"link gone at the start moment", true,
         "USB connection is not established ,recording can not be launched"},
        {"file box emptied", false, "No recording file is associated, please input file firstly!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        b.page.pickers = pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0});
        b.setNow(2013, 5, 7, 18, 0, 0);
        b.control.startStopClicked();
        b.runUntil(2013, 5, 7, 21, 59, 59);
        // The world changes between the tick's link check and the start itself.
        b.page.onStopTimer = [&](PageTimer timer) {
            if (timer != PageTimer::ScheduleWaiting)
                return;
            if (c.dropLink)
                b.link.linkConnected = 0;
            else
                b.page.fileBox.clear();
        };
        b.runUntil(2013, 5, 7, 22, 0, 0);

        EXPECT_EQ(b.logLines(), (Lines{
                                    "[2013/ 5/ 7-18: 0: 0]:[Press <start> to start schedule.]",
                                    "[2013/ 5/ 7-18: 0: 0]:[Schedule is started.]",
                                    "[2013/ 5/ 7-22: 0: 0]:[Recording is triggered.]",
                                    "[2013/ 5/ 7-22: 0: 0]:[Schedule is stopped.]",
                                }));
        ASSERT_EQ(b.page.messages.size(), 1u);
        EXPECT_EQ(b.page.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(b.control.state(), PageState::Idle);
        EXPECT_TRUE(b.page.running(PageTimer::Idle));
        EXPECT_EQ(b.page.timerDue.size(), 1u);
        EXPECT_EQ(b.page.buttonText, QStringLiteral("START"));
        EXPECT_TRUE(b.page.fileBoxEnabled);
        EXPECT_TRUE(b.page.pickersEnabled);
        EXPECT_FALSE(b.link.recordingActive.load());
        EXPECT_FALSE(QFileInfo::exists(b.path(QStringLiteral("night.gnf"))));
    }
}

// A write failure reported mid-recording must log three lines, show one WARNING message stamped
// with the clock's time, and return the page to Idle with the file closed and the countdown gone.
// A second report afterwards must add nothing.
TEST_F(ScheduleFixTest, UnwritableSampleLineStopsTheRecordingAndSaysSo) {
    pressStart(pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0}), {2013, 5, 7},
               {21, 30, 0});
    bench.runUntil(2013, 5, 7, 23, 5, 9);
    bench.control.onSampleWriteFailed();

    const Lines lines = bench.logLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()),
              (Lines{
                  "[2013/ 5/ 7-23: 5: 9]:[Data recording file can not be written, recording is to "
                  "be stopped!]",
                  "[2013/ 5/ 7-23: 5: 9]:[Recording is stopped.]",
                  "[2013/ 5/ 7-23: 5: 9]:[Data recording file is closed.]",
              }));
    ASSERT_EQ(bench.page.messages.size(), 1u);
    EXPECT_EQ(
        bench.page.messages[0].text,
        QStringLiteral(
            "Data recording file can not be written at time'2013-May-07 23:05:09'recording quit"));
    EXPECT_EQ(bench.page.messages[0].caption, QStringLiteral("WARNING"));
    EXPECT_EQ(bench.page.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(bench.page.questions.empty());
    EXPECT_EQ(bench.control.state(), PageState::Idle);
    EXPECT_FALSE(bench.link.recordingActive.load());
    EXPECT_FALSE(bench.file.isOpen());
    EXPECT_FALSE(bench.page.countdown);
    EXPECT_TRUE(bench.page.running(PageTimer::Idle));
    EXPECT_EQ(bench.page.timerDue.size(), 1u);

    // A late report after the recording has ended changes nothing.
    bench.control.onSampleWriteFailed();
    EXPECT_EQ(bench.logLines().size(), 7u);
    EXPECT_EQ(bench.page.messages.size(), 1u);
}

} // namespace
} // namespace dormivo::test
