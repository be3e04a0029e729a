// The overview's bars and lines: nights by date, week and month, and the
// moving average, each figure known by hand.
#include "analysis/overview/OverviewBars.h"
#include "analysis/overview/NightTrend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

int day(const char* date) {
    return CivilDate::parse(date)->dayNumber();
}

// A night of `onPillow` buckets with `snoring` of them snoring, its TAS and
// TPA in seconds; `er` below zero: a night without figures.
DatedNight night(std::size_t index, const char* date, int onPillow, int snoring, int tas = 0,
                 int tpa = 0, float er = -1) {
    DatedNight n;
    n.index = index;
    n.date = CivilDate::parse(date);
    n.figures.statistics.onPillow = onPillow;
    n.figures.statistics.snoring = snoring;
    n.figures.statistics.snoringOnPillow = snoring;
    n.figures.totals.totalsValid = er >= 0;
    n.figures.totals.actualSnoringTime = tas;
    n.figures.totals.totalSnoringTime = tas;
    n.figures.totals.actionTime = tpa;
    n.figures.totals.erPercent = er;
    return n;
}

std::vector<std::size_t> all(const std::vector<DatedNight>& nights) {
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < nights.size(); ++i)
        positions.push_back(i);
    return positions;
}

TEST(OverviewBars, TheBlocksOfOneDateAreOneBarOfTheirSums) {
    const std::vector<DatedNight> nights = {
        night(0, "2013-05-10", 120, 12, 300, 400, 50),
        night(1, "2013-05-12", 40, 4, 60),           // no figures: its TAS is its snoring
        night(2, "2013-05-10", 60, 6, 100, 200, 70), // a second block of the 10th
    };
    const auto bars = overviewBars(nights, all(nights), Grouping::Day, 1);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].firstDay, day("2013-05-10"));
    EXPECT_EQ(bars[0].lastDay, day("2013-05-10"));
    EXPECT_EQ(bars[0].positions, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(bars[0].statistics.nights, 2);
    EXPECT_EQ(bars[0].statistics.dates, 1);
    EXPECT_EQ(bars[0].statistics.onPillowSeconds, 180 * 30);
    EXPECT_EQ(bars[0].statistics.tasSeconds, 400);
    EXPECT_EQ(bars[0].statistics.tpaSeconds, 600);
    EXPECT_DOUBLE_EQ(*bars[0].statistics.snoringPerHour, 60.0 * 18 / 180);
    EXPECT_DOUBLE_EQ(*bars[0].statistics.meanEffectiveness, 60);
    EXPECT_TRUE(bars[0].hasFigures());
    EXPECT_EQ(bars[1].positions, (std::vector<std::size_t>{1}));
    EXPECT_FALSE(bars[1].hasFigures());
    EXPECT_EQ(bars[1].statistics.tasSeconds, 60);
    EXPECT_FALSE(bars[1].statistics.meanEffectiveness);
}

TEST(OverviewBars, WeeksBeginOnTheFirstDayTheLocaleNames) {
    // Sunday the 5th, Monday the 6th, Saturday the 11th, Sunday the 12th of May 2013.
    const std::vector<DatedNight> nights = {
        night(0, "2013-05-05", 1, 0), night(1, "2013-05-06", 1, 0), night(2, "2013-05-11", 1, 0),
        night(3, "2013-05-12", 1, 0)};
    struct Case {
        int firstWeekday;
        std::vector<std::string> firsts;
        std::vector<std::vector<std::size_t>> positions;
    };
    const Case cases[] = {
        {1, {"2013-04-29", "2013-05-06"}, {{0}, {1, 2, 3}}}, // Monday, as in Germany
        {7, {"2013-05-05", "2013-05-12"}, {{0, 1, 2}, {3}}}, // Sunday, as in the United States
        {6, {"2013-05-04", "2013-05-11"}, {{0, 1}, {2, 3}}}, // Saturday
    };
    for (const Case& c : cases) {
        const auto bars = overviewBars(nights, all(nights), Grouping::Week, c.firstWeekday);
        ASSERT_EQ(bars.size(), c.firsts.size()) << c.firstWeekday;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(CivilDate::fromDayNumber(bars[i].firstDay).text(), c.firsts[i]);
            EXPECT_EQ(bars[i].lastDay, bars[i].firstDay + 6);
            EXPECT_EQ(bars[i].positions, c.positions[i]) << c.firstWeekday << " " << i;
        }
    }
}

TEST(OverviewBars, MonthsRunFromTheirFirstToTheirLastDay) {
    const std::vector<DatedNight> nights = {
        night(0, "2012-02-29", 1, 0), night(1, "2013-01-31", 1, 0), night(2, "2013-02-01", 1, 0),
        night(3, "2013-12-31", 1, 0)};
    const auto bars = overviewBars(nights, all(nights), Grouping::Month, 1);
    ASSERT_EQ(bars.size(), 4u);
    const std::pair<const char*, const char*> spans[] = {{"2012-02-01", "2012-02-29"},
                                                         {"2013-01-01", "2013-01-31"},
                                                         {"2013-02-01", "2013-02-28"},
                                                         {"2013-12-01", "2013-12-31"}};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].firstDay, day(spans[i].first));
        EXPECT_EQ(bars[i].lastDay, day(spans[i].second));
    }
}

TEST(OverviewBars, LinesBreakWhereNightsStandFarApart) {
    const auto bar = [](const char* first, const char* last) {
        OverviewBar b;
        b.firstDay = day(first);
        b.lastDay = day(last);
        return b;
    };
    struct Case {
        OverviewBar before;
        OverviewBar after;
        Grouping grouping;
        bool joined;
    };
    const Case cases[] = {
        {bar("2013-05-01", "2013-05-01"), bar("2013-05-02", "2013-05-02"), Grouping::Day, true},
        {bar("2013-05-01", "2013-05-01"), bar("2013-05-08", "2013-05-08"), Grouping::Day, true},
        {bar("2013-05-01", "2013-05-01"), bar("2013-05-09", "2013-05-09"), Grouping::Day, false},
        {bar("2013-05-06", "2013-05-12"), bar("2013-05-13", "2013-05-19"), Grouping::Week, true},
        {bar("2013-05-06", "2013-05-12"), bar("2013-05-20", "2013-05-26"), Grouping::Week, false},
        {bar("2013-01-01", "2013-01-31"), bar("2013-02-01", "2013-02-28"), Grouping::Month, true},
        {bar("2013-01-01", "2013-01-31"), bar("2013-03-01", "2013-03-31"), Grouping::Month, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barsJoined(c.before, c.after, c.grouping), c.joined)
            << c.before.firstDay << " " << c.after.firstDay;
}

TEST(NightTrend, TheMovingAverageTakesSevenDatesAsTheStatisticsTakeThem) {
    // Nine dates of an hour on the pillow each, the third recorded in two
    // blocks; snoring 2, 4, 6, ... buckets; the fifth night without figures.
    std::vector<DatedNight> nights;
    const char* dates[] = {"2013-05-01", "2013-05-02", "2013-05-03", "2013-05-03", "2013-05-04",
                           "2013-05-05", "2013-05-06", "2013-05-08", "2013-05-09", "2013-05-10"};
    for (std::size_t i = 0; i < std::size(dates); ++i)
        nights.push_back(night(i, dates[i], 120, 2 * static_cast<int>(i + 1), 60, 60,
                               i == 4 ? -1.0F : 10.0F * static_cast<float>(i)));
    const auto bars = overviewBars(nights, all(nights), Grouping::Day, 1);
    ASSERT_EQ(bars.size(), 9u);
    const auto trend = movingAverage(nights, bars);
    ASSERT_EQ(trend.size(), 9u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(trend[i], TrendValues{}) << "fewer than seven dates up to bar " << i;
    // Bar 6 (the 8th of May) holds nights 0..7: snoring (2+4+...+16) of 8 hours.
    EXPECT_DOUBLE_EQ(*trend[6].snoringPerHour, 60.0 * 72 / (8 * 120));
    EXPECT_DOUBLE_EQ(*trend[6].effectiveness, (0 + 10 + 20 + 30 + 50 + 60 + 70) / 7.0)
        << "the night without figures stays out of the mean";
    // Bar 8 (the 10th) reaches back to the 3rd with its two blocks, nights
    // 2..9: the 7th, without a night, is not one of the seven.
    EXPECT_DOUBLE_EQ(*trend[8].snoringPerHour,
                     60.0 * (6 + 8 + 10 + 12 + 14 + 16 + 18 + 20) / (8 * 120));

    // Seven nights without figures and without time on the pillow: no values.
    std::vector<DatedNight> idle;
    for (std::size_t i = 0; i < 7; ++i)
        idle.push_back(night(i, dates[i < 3 ? i : i + 1], 0, 0));
    const auto idleTrend = movingAverage(idle, overviewBars(idle, all(idle), Grouping::Day, 1));
    EXPECT_EQ(idleTrend.back(), TrendValues{});
}

} // namespace
} // namespace dormivo
