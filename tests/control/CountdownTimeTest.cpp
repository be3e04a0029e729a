/*
 * Table-driven checks of the countdown and failure-time helpers. remainingTime splits the gap
 * between now and a target into days, hours, minutes and seconds, and countdownText formats that
 * split. failureTimeText prints a moment in local time with an English month abbreviation. The
 * cases fix how targets in the past are shown and how Recording mode drops whole days.
 */
#include "tests/control/ControlBench.h"

#include "recording/control/CountdownTime.h"
#include "recording/control/FailureTimeText.h"

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

TEST(CountdownTimeTest, RemainingTimeAndItsText) {
    // A fixed local moment. Every target below is an offset in seconds from it, so the expected
    // splits do not depend on the zone.
    const std::int64_t now = localSeconds(2013, 5, 7, 19, 0, 0);
    struct Case {
        const char* name;
        std::int64_t target;
        CountdownMode mode;
        RemainingTime remaining;
        const char* text;
    };
    // The past cases fix the display of a target behind now: 10 s ago reads 23:59:50, exactly one
    // day ago reads 1 day, and a day and a half ago reads 12 hours with no days. Recording mode
    // drops the days, so 2 days 3 hours ahead reads only 03:00:00.
    const Case cases[] = {
        {"2 days 3 hours ahead",
         now + 2 * 86400 + 3 * 3600,
         CountdownMode::Schedule,
         {2, 3, 0, 0},
         "2 Days  03:00:00"},
        {"1 day 5:07:09 ahead",
         now + 86400 + 5 * 3600 + 7 * 60 + 9,
         CountdownMode::Schedule,
         {1, 5, 7, 9},
         "1 Days  05:07:09"},
        {"one second ahead", now + 1, CountdownMode::Schedule, {0, 0, 0, 1}, "0 Days  00:00:01"},
        {"the target second", now, CountdownMode::Schedule, {0, 0, 0, 0}, "0 Days  00:00:00"},
        {"target 10 s ago", now - 10, CountdownMode::Schedule, {0, 23, 59, 50}, "0 Days  23:59:50"},
        {"exactly one day ago",
         now - 86400,
         CountdownMode::Schedule,
         {1, 0, 0, 0},
         "1 Days  00:00:00"},
        {"a day and a half ago",
         now - 86400 - 43200,
         CountdownMode::Schedule,
         {0, 12, 0, 0},
         "0 Days  12:00:00"},
        {"recording mode, 2 days 3 hours ahead",
         now + 2 * 86400 + 3 * 3600,
         CountdownMode::Recording,
         {0, 3, 0, 0},
         "0 Days  03:00:00"},
        {"recording mode, target 10 s ago",
         now - 10,
         CountdownMode::Recording,
         {0, 23, 59, 50},
         "0 Days  23:59:50"},
    };
    for (const Case& c : cases) {
        // Names the failing case, since every case runs the same two checks.
        SCOPED_TRACE(c.name);
        const RemainingTime r = remainingTime(c.target, now, c.mode);
        EXPECT_EQ(r, c.remaining);
        EXPECT_EQ(countdownText(r), QString::fromLatin1(c.text));
    }
}

// Each moment is built with localSeconds, so the expected text is the local wall-clock time:
// quoted, with a three-letter English month and zero-padded fields.
TEST(FailureTimeTextTest, EnglishMonthAndPaddedFieldsInLocalTime) {
    struct Case {
        std::int64_t at;
        const char* text;
    };
    const Case cases[] = {
        {localSeconds(2013, 5, 7, 22, 31, 40), "'2013-May-07 22:31:40'"},
        {localSeconds(2014, 1, 1, 0, 0, 9), "'2014-Jan-01 00:00:09'"},
        {localSeconds(2013, 12, 31, 23, 59, 59), "'2013-Dec-31 23:59:59'"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureTimeText(c.at), QString::fromLatin1(c.text));
}

} // namespace
} // namespace dormivo::test
