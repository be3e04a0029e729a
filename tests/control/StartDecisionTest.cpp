/*
 * Table-driven checks of what pressing START decides with the bench clock fixed at 21:00:00. Each
 * case fills the start date, start time and end date, then expects one of three results. The page
 * records at once, waits as a schedule, or stays Idle with one Information message and nothing
 * logged. A second test runs the bench clock forward to show that a recording started on its end
 * day runs to the end time the next morning. A third test calls scheduleExpired directly. Each
 * case builds its own ControlBench, so no page, timer or log carries over from one case to the
 * next.
 */
#include "tests/control/ScheduleFixture.h"

#include "recording/ScheduleRules.h"

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

using Lines = std::vector<std::string>;

// Compared exactly against the text the page shows, so it must match the controller's wording
// character for character.
const char* const kEndBeforeStart =
    "The scheduled end date shall not be ealier than the start date,please check the filled date "
    "before launching the schedule!";
const char* const kExpired = "The scheduled date expires and the schedule will never happen, "
                             "please check the filled date before launching the schedule!";

// START pressed on 7 May 2013 at 21:00:00.
TEST(StartDecisionTest, StartPressedAtNinePm) {
    // Records means PageState::Recording, Waits means ScheduleWaiting, and Refused means the page
    // stays Idle with a single message.
    enum class Outcome { Records, Waits, Refused };
    struct Case {
        const char* name;
        Day startDate;
        TimeOfDay startTime;
        Day endDate;
        Outcome outcome;
        const char* message;
    };
    // The cases show a past start date counting as today. Only the start time decides, to the
    // minute: 20:59 and 21:00:59 record, 21:01 waits. An end day before the start day is refused
    // with its own text even when both days are past, and an end day before today is refused as
    // expired.
    const Case cases[] = {
        {"start time a minute ago",
         {2013, 5, 7},
         {20, 59, 0},
         {2013, 5, 8},
         Outcome::Records,
         nullptr},
        {"start time this minute",
         {2013, 5, 7},
         {21, 0, 0},
         {2013, 5, 8},
         Outcome::Records,
         nullptr},
        {"seconds play no part",
         {2013, 5, 7},
         {21, 0, 59},
         {2013, 5, 8},
         Outcome::Records,
         nullptr},
        {"start time a minute ahead",
         {2013, 5, 7},
         {21, 1, 0},
         {2013, 5, 8},
         Outcome::Waits,
         nullptr},
        {"END Date before START Date",
         {2013, 5, 10},
         {20, 0, 0},
         {2013, 5, 9},
         Outcome::Refused,
         kEndBeforeStart},
        {"END Date before START Date, both past",
         {2013, 5, 3},
         {20, 0, 0},
         {2013, 5, 2},
         Outcome::Refused,
         kEndBeforeStart},
        {"END Date yesterday", {2013, 5, 5}, {20, 0, 0}, {2013, 5, 6}, Outcome::Refused, kExpired},
        {"END Date today", {2013, 5, 7}, {20, 0, 0}, {2013, 5, 7}, Outcome::Records, nullptr},
        {"START Date ahead, time passed",
         {2013, 5, 8},
         {20, 0, 0},
         {2013, 5, 9},
         Outcome::Waits,
         nullptr},
        {"START Date past, time ahead",
         {2013, 5, 5},
         {22, 0, 0},
         {2013, 5, 9},
         Outcome::Waits,
         nullptr},
        {"START Date past, time passed",
         {2013, 5, 5},
         {6, 0, 0},
         {2013, 5, 9},
         Outcome::Records,
         nullptr},
    };
    for (const Case& c : cases) {
        // Names the failing case in the gtest output, since all cases share one test.
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        // The Idle timer runs first so that the Refused branch can check that a refusal leaves it
        // running.
        b.page.startTimer(PageTimer::Idle);
        // The end time of 06:30 is the same in every case; only the start date, start time and end
        // date vary.
        b.page.pickers = pickerValues(c.startDate, c.startTime, c.endDate, {6, 30, 0});
        // The clock is set before the click because the decision reads the current time when START
        // is handled.
        b.setNow(2013, 5, 7, 21, 0, 0);
        b.control.startStopClicked();

        switch (c.outcome) {
        case Outcome::Records:
            EXPECT_EQ(b.control.state(), PageState::Recording);
            EXPECT_TRUE(b.page.messages.empty());
            break;
        case Outcome::Waits:
            EXPECT_EQ(b.control.state(), PageState::ScheduleWaiting);
            EXPECT_TRUE(b.page.messages.empty());
            break;
        case Outcome::Refused:
            EXPECT_EQ(b.control.state(), PageState::Idle);
            // ASSERT stops the case here, so messages[0] is never read from an empty list.
            ASSERT_EQ(b.page.messages.size(), 1u);
            EXPECT_EQ(b.page.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(b.page.messages[0].caption, QStringLiteral("Information"));
            EXPECT_TRUE(b.page.running(PageTimer::Idle));
            // A refused start writes no log line at all.
            EXPECT_TRUE(b.logLines().empty());
            break;
        }
    }
}

// Start and end day are the same and the start time has passed, so START records at once. The
// recording then runs until the end time the next morning, not until midnight.
TEST(StartDecisionTest, RecordingStartedOnTheEndDateIsTheLast) {
    ControlBench b;
    b.page.fileBox = b.path(QStringLiteral("night.gnf"));
    b.page.pickers = pickerValues({2013, 5, 7}, {20, 0, 0}, {2013, 5, 7}, {6, 30, 0});
    b.setNow(2013, 5, 7, 21, 0, 0);
    b.control.startStopClicked();
    ASSERT_EQ(b.control.state(), PageState::Recording);

    // One second before 06:30 it is still recording; at 06:30:00 it must be Idle.
    b.runUntil(2013, 5, 8, 6, 29, 59);
    EXPECT_EQ(b.control.state(), PageState::Recording);
    b.runUntil(2013, 5, 8, 6, 30, 0);
    EXPECT_EQ(b.control.state(), PageState::Idle);
    const Lines lines = b.logLines();
    ASSERT_FALSE(lines.empty());
    // The stamp pads each field to two characters with spaces, so 6:30:00 reads " 6:30: 0".
    EXPECT_EQ(lines.back(),
              "[2013/ 5/ 8- 6:30: 0]:[Schedule is automatically stopped due to time expiration]");
}

// With start 22:00 and end time 06:30, expiry falls at the start time on the end day. It does not
// fall at the end time: 21:59:59 on the end day is not expired, and 22:00:00 is.
TEST(ScheduleRulesTest, ExpiryComparesTheEndDateAndTheStartTime) {
    const ScheduleValues s = pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0});
    struct Case {
        const char* name;
        std::int64_t now;
        bool expired;
    };
    const Case cases[] = {
        {"day before the END Date", localSeconds(2013, 5, 8, 23, 0, 0), false},
        {"END Date before the START Time", localSeconds(2013, 5, 9, 21, 59, 59), false},
        {"END Date at the START Time", localSeconds(2013, 5, 9, 22, 0, 0), true},
        {"day after the END Date", localSeconds(2013, 5, 10, 6, 30, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // now is in local seconds from localSeconds, the same scale scheduleExpired compares the
        // picker values in.
        EXPECT_EQ(scheduleExpired(s, c.now), c.expired);
    }
}

} // namespace
} // namespace dormivo::test
