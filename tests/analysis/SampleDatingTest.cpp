/*
 * Tests SampleDating, which turns each sample's hour, minute and second into a time. It starts
 * from the night's label date and moves that date on past midnight. The tests check how label
 * dates are read and validated, when the running date rolls and the roll state it keeps. They also
 * check that its cached conversion agrees with fromLocal for every seventh second of several days,
 * including days when the clocks change.
 */
#include "analysis/SampleDating.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

LocalDateTime date(int year, int month, int day) {
    // Only year, month and day are set; the time fields keep LocalDateTime's defaults.
    LocalDateTime d;
    d.year = year;
    d.month = month;
    d.day = day;
    return d;
}

TEST(SampleDating, ReadsTheLabelDate) {
    struct Case {
        std::string label;
        bool valid;
        int year, month, day;
    };
    // 2012-02-29 passes as a leap day and 2013-02-29 fails; month 0 or 13, a year of 1899, a
    // non-digit year, a cut label and an empty one are all refused.
    const Case cases[] = {
        {"[2013-05-07 22:30:15]", true, 2013, 5, 7},
        {"[2012-02-29 22:30:15]", true, 2012, 2, 29},
        {"[2013-02-29 22:30:15]", false, 0, 0, 0},
        {"[2013-02-30 22:30:15]", false, 0, 0, 0},
        {"[2013-13-01 22:30:15]", false, 0, 0, 0},
        {"[2013-00-10 22:30:15]", false, 0, 0, 0},
        {"[1899-12-31 22:30:15]", false, 0, 0, 0},
        {"[20x3-05-07 22:30:15]", false, 0, 0, 0},
        {"[2013-05", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const auto d = labelDate(c.label);
        // ASSERT ends a case whose validity is wrong before the fields of an empty optional are
        // read.
        ASSERT_EQ(d.has_value(), c.valid);
        if (d) {
            EXPECT_EQ(d->year, c.year);
            EXPECT_EQ(d->month, c.month);
            EXPECT_EQ(d->day, c.day);
        }
    }
}

struct Stamp {
    int hour, minute, second;
    int expectedDay; // day of month the sample is dated with
};

// The date moves on at the first 00:00 after a 23:59, once per 23:59.
TEST(SampleDating, RollsTheDateAtMidnightAfterA2359Sample) {
    struct Case {
        const char* name;
        LocalDateTime start;
        std::vector<Stamp> stamps;
    };
    // Only a 00:00 sample after a 23:59 one rolls the date. A 00:02 sample without a 23:59 before
    // it keeps day 7, as does a night whose first sample is 00:00. 2013-12-31 rolls to day 1.
    const Case cases[] = {
        {"23:59 then 00:00",
         date(2013, 5, 7),
         {{23, 58, 0, 7}, {23, 59, 30, 7}, {0, 0, 5, 8}, {0, 1, 0, 8}}},
        {"any samples between", date(2013, 5, 7), {{23, 59, 0, 7}, {23, 59, 59, 7}, {0, 0, 0, 8}}},
        {"further 00:00 samples stay",
         date(2013, 5, 7),
         {{23, 59, 0, 7}, {0, 0, 0, 8}, {0, 0, 30, 8}, {0, 5, 0, 8}}},
        {"no 23:59 sample", date(2013, 5, 7), {{23, 58, 0, 7}, {0, 2, 0, 7}, {0, 0, 0, 7}}},
        {"00:00 first", date(2013, 5, 7), {{0, 0, 0, 7}, {0, 0, 30, 7}}},
        {"a second night's roll",
         date(2013, 5, 7),
         {{23, 59, 0, 7}, {0, 0, 0, 8}, {23, 59, 0, 8}, {0, 0, 0, 9}}},
        {"end of the year", date(2013, 12, 31), {{23, 59, 0, 31}, {0, 0, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SampleDating dating(c.start);
        for (const auto& s : c.stamps) {
            std::int64_t t = 0;
            // The time comes back through t; after each call the running date must already show
            // the sample's day.
            ASSERT_TRUE(dating.MakeSampleTime(s.hour, s.minute, s.second, t));
            const LocalDateTime local = toLocal(t);
            EXPECT_EQ(local.day, s.expectedDay);
            EXPECT_EQ(dating.runningDate().day, s.expectedDay);
            EXPECT_EQ(local.minute, s.minute);
            EXPECT_EQ(local.second, s.second);
        }
    }
}

TEST(SampleDating, KeepsTheRollStateOfThePage) {
    SampleDating dating(date(2013, 5, 7));
    std::int64_t t = 0;
    // The state reads -1 before any 23:59 sample, 0 after one, and 1 once the 00:00 that follows
    // has rolled the date.
    EXPECT_EQ(dating.dayRollState(), -1);
    dating.MakeSampleTime(23, 59, 0, t);
    EXPECT_EQ(dating.dayRollState(), 0);
    dating.MakeSampleTime(0, 0, 0, t);
    EXPECT_EQ(dating.dayRollState(), 1);
}

// The cached conversion gives what the system gives sample by sample, also
// on the days the clocks change: the hour that does not exist in spring, the
// hour that happens twice in autumn (Europe/Berlin, 2013-03-31 and -10-27),
// and changes of half an hour (Australia/Lord_Howe, 2013-04-07 and -10-06).
TEST(SampleDating, CachedTimesMatchTheSystemsConversion) {
    const LocalDateTime days[] = {date(2013, 5, 7), date(2013, 3, 31), date(2013, 10, 27),
                                  date(2013, 4, 7), date(2013, 10, 6), date(2016, 2, 29)};
    for (const auto& day : days) {
        // The trace shows the day as month*100+day, e.g. 331 for 31 March.
        SCOPED_TRACE(day.month * 100 + day.day);
        SampleDating dating(day);
        // A step of 7, coprime to 60, still reaches every seconds value and every hour of the day,
        // including the skipped and repeated ones.
        for (int s = 0; s < 24 * 3600; s += 7) {
            LocalDateTime wall = day;
            wall.hour = s / 3600;
            wall.minute = s / 60 % 60;
            wall.second = s % 60;
            const auto expected = fromLocal(wall);
            std::int64_t t = 0;
            // fromLocal must give a time for every wall time here, even in the skipped spring
            // hour, and MakeSampleTime must give the same one.
            ASSERT_TRUE(expected);
            ASSERT_TRUE(dating.MakeSampleTime(wall.hour, wall.minute, wall.second, t));
            ASSERT_EQ(t, *expected) << wall.hour << ":" << wall.minute << ":" << wall.second;
        }
    }
}

} // namespace
} // namespace dormivo
