// The statistics of nights, each figure known by hand on small nights.
#include "analysis/NightStatistics.h"
#include "analysis/PeriodStatistics.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

// The zone follows the mean index of the set cells among the 12: means up to 3.5 give Right, 4 to
// 7.5 give Centre, 8 and above give Left, and an empty mask has no zone.
TEST(HeadZone, TheCentreOfTheSetCellsDecides) {
    struct Case {
        int mask;
        std::optional<HeadZone> zone;
    };
    const Case cases[] = {
        {0x000, std::nullopt},
        {0x001, HeadZone::Right},         // cell 0
        {0x008, HeadZone::Right},         // cell 3
        {0x010, HeadZone::Centre},        // cell 4
        {0x018, HeadZone::Right},         // cells 3 and 4: 3.5
        {0x080, HeadZone::Centre},        // cell 7
        {0x180, HeadZone::Centre},        // cells 7 and 8: 7.5
        {0x100, HeadZone::Left},          // cell 8
        {0x801, HeadZone::Centre},        // cells 0 and 11: 5.5
        {0xe00, HeadZone::Left},          // cells 9, 10, 11
        {0x00f | 0x800, HeadZone::Right}, // cells 0..3 and 11: 17 / 5 = 3.4
        {0x0f0, HeadZone::Centre},        // cells 4..7
    };
    for (const Case& c : cases)
        EXPECT_EQ(headZone(c.mask), c.zone) << std::hex << c.mask;
}

TEST(NightStatistics, CountsTheRangesBucketsOnThePillowAndSnoring) {
    // Buckets 0..9: on the pillow from 1, a filler stretch at 5..6 (level 8,
    // every cell set) that is neither on the pillow nor snoring, snoring at
    // 2..4 and 7..8 (the filler breaks the run), the head left at 7..9.
    const NightBuckets night =
        test::bucketsOf({0, 0, 2, 3, 1, 8, 8, 4, 5, 0},
                        {"0", "10", "10", "10", "1", "fff", "fff", "800", "800", "800"});
    // On the pillow are buckets 1 to 4 and 7 to 9, which makes 7. Snoring covers buckets 2 to 4
    // and 7 to 8, which makes 5, with a longest run of 3. Per zone, cell 4 has buckets 1 to 3, 2
    // of them snoring; cell 0 has bucket 4, snoring; and cell 11 has buckets 7 to 9, 2 of them
    // snoring.
    NightStatistics s = nightStatistics(night, 0, 10);
    EXPECT_EQ(s.onPillow, 7);
    EXPECT_EQ(s.snoring, 5);
    EXPECT_EQ(s.snoringOnPillow, 5);
    EXPECT_EQ(s.longestSnoringRun, 3);
    const std::size_t right = 0, centre = 1, left = 2;
    EXPECT_EQ(s.zones[right].onPillow, 1); // bucket 4, cell 0
    EXPECT_EQ(s.zones[right].snoring, 1);
    EXPECT_EQ(s.zones[centre].onPillow, 3); // cell 4
    EXPECT_EQ(s.zones[centre].snoring, 2);
    EXPECT_EQ(s.zones[left].onPillow, 3); // cell 11
    EXPECT_EQ(s.zones[left].snoring, 2);

    // The range's end bucket is not counted; a backwards range counts none.
    s = nightStatistics(night, 2, 4);
    // Range 2..4 counts buckets 2 and 3 only, both snoring and on the pillow.
    EXPECT_EQ(s.snoring, 2);
    EXPECT_EQ(s.onPillow, 2);
    EXPECT_EQ(nightStatistics(night, 6, 2), NightStatistics{});
    // Snoring off the pillow counts as snoring, not as snoring on the pillow.
    s = nightStatistics(test::bucketsOf({3, 3}, {"0", "0"}), 0, 2);
    EXPECT_EQ(s.snoring, 2);
    EXPECT_EQ(s.snoringOnPillow, 0);
}

DatedNight night(std::size_t index, const char* date, int onPillow, int snoringOnPillow,
                 bool figures, float er = 0, int longestRun = 0) {
    DatedNight n;
    n.index = index;
    if (date)
        n.date = CivilDate::parse(date);
    n.figures.statistics.onPillow = onPillow;
    n.figures.statistics.snoringOnPillow = snoringOnPillow;
    // Snoring is one bucket more than snoring on the pillow, so each night adds one bucket of
    // snoring off the pillow. All pillow time and snoring lie in zone 0.
    n.figures.statistics.snoring = snoringOnPillow + 1;
    n.figures.statistics.zones[0].onPillow = onPillow;
    n.figures.statistics.zones[0].snoring = snoringOnPillow;
    n.figures.statistics.longestSnoringRun = longestRun;
    n.figures.totals.totalsValid = figures;
    n.figures.totals.totalSnoringTime = 600;
    n.figures.totals.actualSnoringTime = 300;
    n.figures.totals.actionTime = 450;
    n.figures.totals.erPercent = er;
    return n;
}

TEST(PeriodStatistics, SumsMeansAndTheNightsWithoutFiguresApart) {
    const std::vector<DatedNight> nights = {
        night(0, "2013-05-01", 120, 10, true, 40, 4),
        night(1, "2013-05-01", 60, 0, false, 0, 9), // a second block of the same date, NA
        night(2, "2013-05-03", 240, 20, true, 80, 2),
        night(3, "2013-05-04", 0, 0, true, 70),
        night(4, nullptr, 100, 0, false), // a label without a date
    };
    // Night 4 is not selected. Its three nights with figures add 300 s of TAS each, and NA night 1
    // adds 600. On the pillow, 420 buckets of 30 s spread over 3 dates. Snoring per hour counts
    // on-pillow snoring only: 30 buckets over 420, times 60, about 4.29. The longest run, 9
    // buckets, comes from NA night 1.
    const PeriodStatistics s = periodStatistics(nights, {0, 1, 2, 3});
    EXPECT_EQ(s.nights, 4);
    EXPECT_EQ(s.dates, 3);
    EXPECT_EQ(s.nightsWithFigures, 3);
    EXPECT_EQ(s.onPillowSeconds, (120 + 60 + 240) * 30);
    EXPECT_EQ(s.snoringSeconds, (11 + 1 + 21 + 1) * 30);
    EXPECT_EQ(s.tasSeconds, 300 + 600 + 300 + 300) << "an NA night's TAS is its snoring";
    EXPECT_EQ(s.tpaSeconds, 3 * 450);
    EXPECT_DOUBLE_EQ(*s.meanOnPillowPerDate, 420.0 * 30 / 3);
    EXPECT_DOUBLE_EQ(*s.snoringPerHour, 60.0 * 30 / 420);
    EXPECT_DOUBLE_EQ(*s.meanEffectiveness, (40 + 80 + 70) / 3.0);
    EXPECT_DOUBLE_EQ(*s.medianEffectiveness, 70);
    EXPECT_EQ(s.longestSnoringRunSeconds, 9 * 30);
    EXPECT_EQ(s.longestSnoringRunNight, 1u);
    EXPECT_DOUBLE_EQ(*s.zones[0].share, 1.0);
    EXPECT_FALSE(s.zones[1].share && *s.zones[1].share > 0);
    EXPECT_FALSE(s.zones[1].snoringPerHour) << "no time on the pillow: no figure";

    // An empty selection leaves every mean and rate empty rather than dividing by zero.
    const PeriodStatistics none = periodStatistics(nights, {});
    EXPECT_EQ(none.nights, 0);
    EXPECT_FALSE(none.snoringPerHour);
    EXPECT_FALSE(none.meanEffectiveness);
    EXPECT_FALSE(none.meanOnPillowPerDate);
    const PeriodStatistics even = periodStatistics(nights, {0, 2});
    // With 40 and 80 as the only effectiveness values, the median is their mean, 60.
    EXPECT_DOUBLE_EQ(*even.medianEffectiveness, 60) << "the mean of the middle two";
}

TEST(PeriodStatistics, PeriodsAreCalendarDaysEndingWithTheLastNightsDate) {
    std::vector<DatedNight> nights;
    // A night a day from 2013-01-01 to 2013-12-31, the last one twice.
    for (int d = 0; d < 365; ++d)
        nights.push_back(
            night(nights.size(),
                  CivilDate::fromDayNumber(CivilDate{2013, 1, 1}.dayNumber() + d).text().c_str(), 1,
                  0, true));
    // The last date appears twice, so there are 366 nights over 365 dates.
    nights.push_back(night(nights.size(), "2013-12-31", 1, 0, true));
    struct Case {
        PeriodKind kind;
        std::size_t nights;
        const char* first;
    };
    // Periods count calendar days back from 2013-12-31. The last 7 days run from 12-25, which
    // gives 7 dates and 8 nights because of the repeat. The last 90 days run from 10-03: 29 days
    // of October, 30 of November and 31 of December. The last night is one entry, not one date.
    const Case cases[] = {
        {PeriodKind::LastNight, 1, "2013-12-31"},     {PeriodKind::Last7Days, 8, "2013-12-25"},
        {PeriodKind::Last30Days, 31, "2013-12-02"},   {PeriodKind::Last90Days, 91, "2013-10-03"},
        {PeriodKind::Last365Days, 366, "2013-01-01"}, {PeriodKind::All, 366, "2013-01-01"},
    };
    for (const Case& c : cases) {
        const Period period{c.kind, {}, {}};
        EXPECT_EQ(nightsInPeriod(nights, period).size(), c.nights) << c.first;
        EXPECT_EQ(periodDays(nights, period).first->text(), c.first);
        EXPECT_EQ(periodDays(nights, period).last->text(), "2013-12-31");
    }
    const Period chosen{PeriodKind::Chosen, {2013, 2, 27}, {2013, 3, 2}};
    // A chosen period holds both of its ends; 2013 has no 29 February.
    EXPECT_EQ(nightsInPeriod(nights, chosen).size(), 4u) << "27 and 28 February, 1 and 2 March";
    const Period empty{PeriodKind::Chosen, {2014, 1, 1}, {2014, 1, 31}};
    EXPECT_TRUE(nightsInPeriod(nights, empty).empty());
}

TEST(PeriodStatistics, ANightPastMidnightIsDatedByItsLabel) {
    // The date comes from the label's date part alone, so a start at 00:10 is dated to that day.
    EXPECT_EQ(nightDate("[2013-05-07 23:59:30]")->text(), "2013-05-07");
    EXPECT_EQ(nightDate("[2013-05-08 00:10:00]")->text(), "2013-05-08");
    EXPECT_FALSE(nightDate("[2013-02-30 22:00:00]"));
    EXPECT_FALSE(nightDate("garbage"));
    // The night that began at 23:59 on the 7th counts for the 7th however
    // long it ran; a period ending on the 7th holds it.
    const std::vector<DatedNight> nights = {night(0, "2013-05-01", 1, 0, true),
                                            night(1, "2013-05-07", 1, 0, true),
                                            night(2, nullptr, 1, 0, true)};
    // The last 7 days end at 05-07, the last dated night, and reach back to 05-01. The undated
    // night is left out here but counted under All. LastNight picks the final entry even though it
    // has no date.
    EXPECT_EQ(nightsInPeriod(nights, {PeriodKind::Last7Days, {}, {}}),
              (std::vector<std::size_t>{0, 1}))
        << "a night without a date lies in no range of days";
    EXPECT_EQ(nightsInPeriod(nights, {PeriodKind::All, {}, {}}).size(), 3u);
    EXPECT_EQ(nightsInPeriod(nights, {PeriodKind::LastNight, {}, {}}),
              (std::vector<std::size_t>{2}));
}

TEST(PeriodStatistics, NightsGroupIntoWeeksFromTheLocalesFirstDayAndIntoMonths) {
    // 2013-05-04 was a Saturday, 05-05 a Sunday, 05-06 a Monday.
    const std::vector<DatedNight> nights = {
        night(0, "2013-05-04", 1, 0, true), night(1, "2013-05-05", 1, 0, true),
        night(2, "2013-05-06", 1, 0, true), night(3, "2013-05-06", 1, 0, true),
        night(4, nullptr, 1, 0, true),      night(5, "2013-06-01", 1, 0, true)};
    const std::vector<std::size_t> all = {0, 1, 2, 3, 4, 5};
    // With Monday (1) as first day, Saturday 05-04 and Sunday 05-05 fall in the week from 04-29,
    // and Monday 05-06 starts the next. The undated night is in no group, and 06-01 makes the
    // third.
    const auto monday = groupNights(nights, all, Grouping::Week, 1);
    ASSERT_EQ(monday.size(), 3u);
    EXPECT_EQ(monday[0].first.text(), "2013-04-29");
    EXPECT_EQ(monday[0].positions, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(monday[1].first.text(), "2013-05-06");
    EXPECT_EQ(monday[1].positions, (std::vector<std::size_t>{2, 3}));
    const auto sunday = groupNights(nights, all, Grouping::Week, 7);
    // With Sunday (7) first, Saturday 05-04 closes its own week, and 05-05 opens the next with
    // both 05-06 nights.
    EXPECT_EQ(sunday[0].positions, (std::vector<std::size_t>{0}));
    EXPECT_EQ(sunday[1].first.text(), "2013-05-05");
    EXPECT_EQ(sunday[1].positions, (std::vector<std::size_t>{1, 2, 3}));
    const auto days = groupNights(nights, all, Grouping::Day);
    EXPECT_EQ(days.size(), 4u) << "two blocks of one date are one day";
    // Each month group is named by its first day; the undated night again falls in none.
    const auto months = groupNights(nights, all, Grouping::Month);
    ASSERT_EQ(months.size(), 2u);
    EXPECT_EQ(months[0].first.text(), "2013-05-01");
    EXPECT_EQ(months[1].positions, (std::vector<std::size_t>{5}));
}

TEST(PeriodStatistics, ATagsNightsStandBesideTheOthers) {
    const std::vector<DatedNight> nights = {
        night(0, "2013-05-01", 120, 12, true, 50), night(1, "2013-05-02", 120, 6, true, 90),
        night(2, "2013-05-03", 120, 0, false), night(3, "2013-05-04", 120, 24, true, 30)};
    const std::vector<std::vector<std::string>> tags = {{"alcohol"}, {}, {"alcohol"}, {"stress"}};
    // Alcohol is carried by night 0 and by night 2, which has no figures. With it: 12 on-pillow
    // snoring buckets over 240, times 60, and effectiveness 50. Without it, nights 1 and 3: 6+24
    // over 240 and a mean of 90 and 30. A tag no night carries still gets a comparison.
    const auto comparisons = compareByTag(nights, {0, 1, 2, 3}, {"alcohol", "late meal"},
                                          [&](std::size_t position) { return tags[position]; });
    ASSERT_EQ(comparisons.size(), 2u);
    const TagComparison& alcohol = comparisons[0];
    EXPECT_EQ(alcohol.with.nights, 2);
    EXPECT_EQ(alcohol.with.nightsWithFigures, 1);
    EXPECT_DOUBLE_EQ(*alcohol.with.snoringPerHour, 60.0 * 12 / 240);
    EXPECT_DOUBLE_EQ(*alcohol.with.meanEffectiveness, 50);
    EXPECT_EQ(alcohol.without.nights, 2);
    EXPECT_DOUBLE_EQ(*alcohol.without.snoringPerHour, 60.0 * 30 / 240);
    EXPECT_DOUBLE_EQ(*alcohol.without.meanEffectiveness, 60);
    EXPECT_EQ(comparisons[1].with.nights, 0) << "a tag no night carries";
}

TEST(CivilDate, DayNumbersRoundTripOverCenturies) {
    // About ±950 years either side of 1970, in steps of 997 days: each day number survives the
    // round trip through a date, and each date through its text.
    for (int days = -350000; days <= 370000; days += 997) {
        const CivilDate d = CivilDate::fromDayNumber(days);
        EXPECT_EQ(d.dayNumber(), days);
        EXPECT_EQ(CivilDate::parse(d.text()), d) << d.text();
    }
    EXPECT_EQ(CivilDate::fromDayNumber(0).text(), "1970-01-01");
    // 2000 is a leap year, so 28 February to 1 March is 2 days.
    EXPECT_EQ((CivilDate{2000, 3, 1}.dayNumber() - CivilDate{2000, 2, 28}.dayNumber()), 2);
    // parse refuses a bad month, 29 February in a common year, unpadded fields, a missing dash and
    // trailing text.
    for (const char* bad : {"2013-13-01", "2013-02-29", "2013-5-1", "20130501", "2013-05-01x"})
        EXPECT_FALSE(CivilDate::parse(bad)) << bad;
}

} // namespace
} // namespace dormivo
