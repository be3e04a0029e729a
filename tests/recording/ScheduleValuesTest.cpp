/*
 * Checks that ScheduleValues::defaults takes its values from the clock it is given. The start date
 * falls on the clock's UTC calendar day, and the end date is one day later. The start time is the
 * clock's current second, and the end time is 8:00 local on 2004-01-01. The expected fields hold
 * only in Europe/Berlin, which main sets before any test runs.
 */
#include "recording/ScheduleValues.h"
#include "platform/Clock.h"
#include "platform/LocalTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace dormivo;

namespace {

// Splits seconds into local calendar fields, so each field can be compared as a tuple.
LocalDateTime at(std::int64_t t) {
    return toLocal(t);
}

} // namespace

TEST(ScheduleValues, DefaultsFollowTheClock) {
    // 2013-05-07 22:31:40 in Berlin (CEST, UTC+2) is 20:31:40 UTC.
    ManualClock clock;
    clock.setSeconds(*fromLocal({2013, 5, 7, 22, 31, 40}));
    const ScheduleValues v = ScheduleValues::defaults(clock);

    const LocalDateTime start = at(v.startDate);
    EXPECT_EQ(
        (std::tuple{start.year, start.month, start.day, start.hour, start.minute, start.second}),
        (std::tuple{2013, 5, 7, 1, 1, 1}));
    // 86400 seconds: the end date lies exactly one day after the start date.
    EXPECT_EQ(v.endDate - v.startDate, 86400);
    EXPECT_EQ(v.startTime, clock.now());
    const LocalDateTime end = at(v.endTime);
    EXPECT_EQ((std::tuple{end.year, end.month, end.day, end.hour, end.minute}),
              (std::tuple{2004, 1, 1, 8, 0}));
}

TEST(ScheduleValues, StartDateIsTheUtcCalendarDate) {
    // 00:30 local in Berlin on 8 May is still 7 May in UTC.
    ManualClock clock;
    clock.setSeconds(*fromLocal({2013, 5, 8, 0, 30, 0}));
    const LocalDateTime start = at(ScheduleValues::defaults(clock).startDate);
    EXPECT_EQ((std::tuple{start.month, start.day}), (std::tuple{5, 7}));
}

int main(int argc, char** argv) {
    // TZ must be set before the tests run, so that toLocal and fromLocal use the Berlin offsets
    // the comments above rely on.
    setenv("TZ", "Europe/Berlin", 1);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
