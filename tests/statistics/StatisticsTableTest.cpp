// The table of statistics that the window, the command line and the period
// report show: its texts and values on a few nights whose figures are known
// by hand, the reading of what stands out, and the journal's tags it
// compares nights by.
#include "analysis/StatisticsTable.h"
#include "analysis/FigureTexts.h"
#include "analysis/StatisticsReading.h"
#include "analysis/journal/JournalTags.h"
#include "analysis/journal/NightJournal.h"
#include "platform/StringTable.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace dormivo {
namespace {

// One English table serves every test, and kText hands its texts over as std::string.
const StringTable kEnglish;
const TextLoader kText = [](TextId id) { return kEnglish.load(id).toStdString(); };

TEST(FigureTexts, DurationsRatesAndPercentages) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Seconds round to the nearest minute, with half a minute rounding up: 29 gives 0:00, 30 gives
    // 0:01, and 3570 (59.5 min) gives 1:00. Hours do not wrap at 24, so 4082700 s = 68045 min
    // shows as 1134:05.
    const Case durations[] = {{0, "0:00"},    {29, "0:00"},    {30, "0:01"},        {3569, "0:59"},
                              {3570, "1:00"}, {27120, "7:32"}, {4082700, "1134:05"}};
    for (const Case& c : durations)
        EXPECT_EQ(hoursMinutesText(c.seconds), c.text) << c.seconds;
    // Rates keep one decimal, so 14.24 gives 14.2. Percentages are whole, so 62.4 gives 62%. A
    // missing value reads NA.
    EXPECT_EQ(perHourText(14.24, kText), "14.2 min/h");
    EXPECT_EQ(perHourText(0.0, kText), "0.0 min/h");
    EXPECT_EQ(perHourText(std::nullopt, kText), "NA");
    EXPECT_EQ(percentText(62.4), "62%");
    EXPECT_EQ(percentText(std::nullopt), "NA");
}

TEST(FigureTexts, PlaceholdersAreFilledOnce) {
    // %n takes the n-th value, counting from 1. Filling happens in one pass, so "%2" coming from a
    // value stays as written. A % with no number after it stays too, as does %3 when only one
    // value is given.
    EXPECT_EQ(fillText("%2 of %1", {"a", "b"}), "b of a");
    EXPECT_EQ(fillText("%1 and %2", {"%2", "x"}), "%2 and x") << "a value is not filled again";
    EXPECT_EQ(fillText("100% of %1, %3", {"it"}), "100% of it, %3");
}

// A night with its figures in buckets: on the pillow and snoring there per
// zone (left, centre, right), the longest run, and the page's totals (no
// effectiveness: the page shows "NA").
DatedNight night(std::size_t index, const char* date, std::array<int, 3> onPillow,
                 std::array<int, 3> snoring, int longestRun = 0,
                 std::optional<float> effectiveness = std::nullopt, int tas = 0, int tpa = 0) {
    DatedNight n;
    n.index = index;
    n.date = CivilDate::parse(date);
    NightStatistics& s = n.figures.statistics;
    // Maps array positions 0..2 to the zones, whose enum value indexes the night's zones.
    const HeadZone across[] = {HeadZone::Left, HeadZone::Centre, HeadZone::Right};
    for (std::size_t i = 0; i < 3; ++i) {
        ZoneBuckets& z = s.zones[static_cast<std::size_t>(across[i])];
        z.onPillow = onPillow[i];
        z.snoring = snoring[i];
        // The night's pillow time and its snoring on the pillow are the sums over the three zones.
        s.onPillow += onPillow[i];
        s.snoringOnPillow += snoring[i];
    }
    s.snoring = s.snoringOnPillow + 4; // some snoring off the pillow
    s.longestSnoringRun = longestRun;
    // Totals count only when an effectiveness is given; otherwise the page's effectiveness reads
    // NA.
    n.figures.totals.totalsValid = effectiveness.has_value();
    n.figures.totals.erPercent = effectiveness.value_or(0);
    n.figures.totals.actualSnoringTime = tas;
    // The same value is used for both actual and total snoring time.
    n.figures.totals.totalSnoringTime = tas;
    n.figures.totals.actionTime = tpa;
    return n;
}

// 8 h, 4 h and 6 h on the pillow; the middle night has no figures.
const std::vector<DatedNight> kNights = {
    night(0, "2013-05-01", {480, 240, 240}, {80, 16, 0}, 12, 60, 1200, 1800),
    night(1, "2013-05-20", {120, 360, 0}, {24, 0, 0}, 30, std::nullopt, 720),
    night(2, "2013-05-30", {360, 0, 360}, {48, 0, 12}, 20, 80, 1500, 2000),
};

// Built from inUse, names and ofNight in that order: nights 0 and 2 carry "alcohol", and night 1
// carries none.
NightTags alcoholOnTheFirstAndLast() {
    return {{"alcohol"}, {"Alcohol"}, {{"alcohol"}, {}, {"alcohol", "stress"}}};
}

std::vector<std::string> texts(const StatisticsRow& row) {
    std::vector<std::string> out;
    for (const StatisticsCell& cell : row.cells)
        out.push_back(cell.text);
    return out;
}

using Texts = std::vector<std::string>;

TEST(StatisticsTable, EachFigureOfEachPeriodAsItReads) {
    // June holds no night, so its counts are 0 and every mean or rate reads NA.
    const Period june{PeriodKind::Chosen, {2013, 6, 1}, {2013, 6, 30}};
    const StatisticsTable table =
        statisticsTable(kNights, statisticsPeriods(june), alcoholOnTheFirstAndLast(), kText);
    ASSERT_EQ(table.columns.size(), 7u);
    Texts titles, keys, spans;
    for (const StatisticsColumn& c : table.columns) {
        titles.push_back(c.title);
        keys.push_back(c.key);
        spans.push_back(c.span);
    }
    EXPECT_EQ(titles, (Texts{"Last night", "Last 7 days", "Last 30 days", "Last 90 days",
                             "Last 365 days", "All nights", "Chosen range"}));
    EXPECT_EQ(keys, (Texts{"lastNight", "last7Days", "last30Days", "last90Days", "last365Days",
                           "all", "chosen"}));
    // Spans count back from the last night's date, not from a clock: the last 7 days are 05-24 to
    // 05-30 inclusive.
    EXPECT_EQ(spans[0], "2013-05-30");
    EXPECT_EQ(spans[1], "2013-05-24 – 2013-05-30");
    EXPECT_EQ(spans[5], "2013-05-01 – 2013-05-30");
    EXPECT_EQ(spans[6], "2013-06-01 – 2013-06-30")
        << "a chosen range's days, with or without nights";

    // Label, then the cells of the last night, the last 30 days and June.
    struct Case {
        const char* label;
        Texts cells;
    };
    // With "Alcohol": nights 0 and 2, 60 × 156 / 1680 = 5.6 min/h. Without it: night 1 alone, 24
    // buckets = 12 min over 4 h = 3.0 min/h. Night 1 has no totals, so "without" has no
    // effectiveness (n = 0).
    const Case cases[] = {
        {"Nights", {"1", "3", "0"}},
        {"Dates", {"1", "3", "0"}},
        {"Nights with figures", {"1", "2", "0"}},
        {"Time on the pillow", {"6:00", "18:00", "0:00"}},
        {"Time on the pillow per date (mean)", {"6:00", "6:00", "NA"}},
        {"Snoring time", {"0:32", "1:36", "0:00"}},
        {"Snoring per hour on the pillow", {"5.0 min/h", "5.0 min/h", "NA"}},
        {"Total Actual Snoring Time", {"0:25", "0:57", "0:00"}},
        {"Total Pillow Action Time", {"0:33", "1:03", "0:00"}},
        {"Effectiveness (mean)", {"80%", "70%", "NA"}},
        {"Effectiveness (median)", {"80%", "70%", "NA"}},
        {"Longest snoring run", {"0:10 (2013-05-30)", "0:15 (2013-05-20)", "0:00"}},
        {"Left third: share of time on the pillow", {"50% (3:00)", "44% (8:00)", "NA (0:00)"}},
        {"Left third: snoring per hour", {"8.0 min/h", "9.5 min/h", "NA"}},
        {"Middle third: share of time on the pillow", {"0% (0:00)", "28% (5:00)", "NA (0:00)"}},
        {"Middle third: snoring per hour", {"NA", "1.6 min/h", "NA"}},
        {"Right third: share of time on the pillow", {"50% (3:00)", "28% (5:00)", "NA (0:00)"}},
        {"Right third: snoring per hour", {"2.0 min/h", "1.2 min/h", "NA"}},
        {"Nights with “Alcohol”: snoring per hour",
         {"5.0 min/h (n = 1)", "5.6 min/h (n = 2)", "NA (n = 0)"}},
        {"Nights without “Alcohol”: snoring per hour",
         {"NA (n = 0)", "3.0 min/h (n = 1)", "NA (n = 0)"}},
        {"Nights with “Alcohol”: effectiveness", {"80% (n = 1)", "70% (n = 2)", "NA (n = 0)"}},
        {"Nights without “Alcohol”: effectiveness", {"NA (n = 0)", "NA (n = 0)", "NA (n = 0)"}},
    };
    ASSERT_EQ(table.rows.size(), std::size(cases));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const StatisticsRow& row = table.rows[i];
        EXPECT_EQ(row.label, cases[i].label);
        const Texts all = texts(row);
        ASSERT_EQ(all.size(), 7u);
        EXPECT_EQ((Texts{all[0], all[2], all[6]}), cases[i].cells) << cases[i].label;
        // 2013-05-01 to 05-30 is exactly 30 days, so that column and "All nights" must match row
        // by row.
        EXPECT_EQ(all[2], all[5]) << "all nights lie in the last 30 days";
    }
}

// Each cell also carries keyed raw values: seconds and counts as std::int64_t, ratios as double,
// and std::monostate where a value is missing.
TEST(StatisticsTable, ValuesAreSecondsCountsAndRatiosByWhatTheyHold) {
    const StatisticsTable table = statisticsTable(
        kNights, statisticsPeriods(Period{PeriodKind::Chosen, {2013, 6, 1}, {2013, 6, 1}}),
        alcoholOnTheFirstAndLast(), kText);
    const auto values = [&](StatisticsFigure figure, std::size_t column,
                            std::optional<HeadZone> zone = std::nullopt,
                            std::optional<std::size_t> tag = std::nullopt, bool with = false) {
        // row looks a row up by figure, zone, tag index and whether it covers nights with or
        // without the tag; nullptr means no such row exists.
        const StatisticsRow* row = table.row(figure, zone, tag, with);
        EXPECT_NE(row, nullptr);
        return row ? row->cells.at(column).values : std::vector<KeyedValue>{};
    };
    using V = std::vector<KeyedValue>;
    // Column 2 is the last 30 days; column 6 is the chosen range, 2013-06-01 alone.
    const std::size_t month = 2, june = 6;
    // 2160 buckets × 30 s = 64800 s; spread over 3 dates that is 21600 s each.
    EXPECT_EQ(values(StatisticsFigure::OnPillow, month),
              (V{{"onPillowSeconds", std::int64_t{64800}}}));
    EXPECT_EQ(values(StatisticsFigure::OnPillowPerDate, month),
              (V{{"meanOnPillowSecondsPerDate", std::int64_t{21600}}}));
    EXPECT_EQ(values(StatisticsFigure::OnPillowPerDate, june),
              (V{{"meanOnPillowSecondsPerDate", std::monostate{}}}));
    EXPECT_EQ(values(StatisticsFigure::SnoringPerHour, month), (V{{"snoringMinutesPerHour", 5.0}}));
    // The longest run is 30 buckets = 900 s, on night index 1.
    EXPECT_EQ(values(StatisticsFigure::LongestSnoringRun, month),
              (V{{"longestSnoringRunSeconds", std::int64_t{900}},
                 {"longestSnoringRunNight", std::int64_t{1}},
                 {"longestSnoringRunDate", std::string("2013-05-20")}}));
    EXPECT_EQ(values(StatisticsFigure::LongestSnoringRun, june),
              (V{{"longestSnoringRunSeconds", std::int64_t{0}},
                 {"longestSnoringRunNight", std::monostate{}},
                 {"longestSnoringRunDate", std::monostate{}}}));
    // The share is a fraction, not a percent: 960/2160. 960 buckets are 28800 s.
    EXPECT_EQ(
        values(StatisticsFigure::ZoneShare, month, HeadZone::Left),
        (V{{"leftOnPillowSeconds", std::int64_t{28800}}, {"leftShareOfOnPillow", 960.0 / 2160}}));
    EXPECT_EQ(values(StatisticsFigure::ZoneSnoringPerHour, month, HeadZone::Right),
              (V{{"rightSnoringSeconds", std::int64_t{360}}, {"rightSnoringMinutesPerHour", 1.2}}));
    EXPECT_EQ(values(StatisticsFigure::TagSnoringPerHour, month, std::nullopt, 0, true),
              (V{{"nights", std::int64_t{2}}, {"snoringMinutesPerHour", 60.0 * 156 / 1680}}));
    EXPECT_EQ(values(StatisticsFigure::TagEffectiveness, month, std::nullopt, 0, false),
              (V{{"nightsWithFigures", std::int64_t{0}},
                 {"meanEffectivenessPercent", std::monostate{}}}));
}

// Without a chosen range there are six columns. The heading line starts with a tab for the empty
// corner cell.
TEST(StatisticsTable, CopiesAsTabSeparatedLines) {
    NightTags tags = alcoholOnTheFirstAndLast();
    tags.names = {"wine\tred"};
    const StatisticsTable table =
        statisticsTable(kNights, statisticsPeriods(std::nullopt), tags, kText);
    const std::string copied = tabSeparated(table);
    std::vector<std::string> lines;
    for (std::size_t from = 0, to; (to = copied.find('\n', from)) != std::string::npos;
         from = to + 1)
        lines.push_back(copied.substr(from, to - from));
    // Besides the rows there are two lines: the column titles and one more header line.
    ASSERT_EQ(lines.size(), 2 + table.rows.size());
    EXPECT_EQ(lines[0], "\tLast night\tLast 7 days\tLast 30 days\tLast 90 days\tLast 365 days\t"
                        "All nights");
    // Only night 05-30 lies in the last night and in the last 7 days; all three lie in the longer
    // spans.
    EXPECT_EQ(lines[2], "Nights\t1\t1\t3\t3\t3\t3");
    // Row 18 is the first tag row. The tab inside the tag's name turns into a space, so the cell
    // stays one field.
    EXPECT_EQ(lines[2 + 18].rfind("Nights with “wine red”: snoring per hour\t", 0), 0u)
        << "a tab would split it";
}

// Nights of four hours on each zone with the snoring per hour given.
std::vector<DatedNight> zoneNights(int nights, std::array<double, 3> perHour) {
    // Dates run from 2013-05-10 on; each night has a longest run of 1 bucket and 50%
    // effectiveness.
    std::vector<DatedNight> out;
    for (int i = 0; i < nights; ++i) {
        const std::string date = "2013-05-" + std::to_string(10 + i);
        // 480 buckets are four hours; a minute an hour is 8 of them.
        std::array<int, 3> snoring{};
        for (std::size_t z = 0; z < 3; ++z)
            snoring[z] = static_cast<int>(8 * perHour[z]);
        out.push_back(
            night(static_cast<std::size_t>(i), date.c_str(), {480, 480, 480}, snoring, 1, 50));
    }
    return out;
}

// Column 5 is "All nights". Zones {14, 6, 4} differ by 10 min/h and by 3.5 times, so the highest
// and lowest zones are named. {1.875, 0.125, 0.5} is 15 times as much but only 1.75 min/h more.
// {7, 6, 5} is 2 min/h more but only 1.4 times as much.
TEST(StatisticsReading, TheStrongestContrastOfAPeriodAsMeasured) {
    const auto reading = [](const std::vector<DatedNight>& nights, const NightTags& tags) {
        const StatisticsTable table =
            statisticsTable(nights, statisticsPeriods(std::nullopt), tags, kText);
        return statisticsReading(table, 5, kText);
    };
    const NightTags none;
    const std::string nothing = "All nights: no figure stands out from the others of its kind.";
    EXPECT_EQ(reading(zoneNights(4, {14, 6, 4}), none),
              "All nights: snoring per hour on the left third: 14.0 min/h, on the right third: "
              "4.0 min/h.");
    EXPECT_EQ(reading(zoneNights(4, {5, 5, 5}), none), nothing);
    EXPECT_EQ(reading(zoneNights(4, {1.875, 0.125, 0.5}), none), nothing)
        << "two minutes an hour more are needed, however many times as much";
    EXPECT_EQ(reading(zoneNights(4, {7, 6, 5}), none), nothing) << "half again as much is needed";

    // A zone with under an hour on it is left out of the comparison.
    std::vector<DatedNight> brief = zoneNights(1, {20, 5, 5});
    // 100 buckets are 50 min, under an hour, so the left zone drops out. The other two zones are
    // both 5 min/h, and nothing stands out.
    brief[0].figures.statistics.zones[static_cast<std::size_t>(HeadZone::Left)] = {100, 40};
    EXPECT_EQ(reading(brief, none), nothing);

    // The zones differ, the nights with a tag from those without it more so.
    std::vector<DatedNight> nights = zoneNights(6, {16, 8, 10});
    const std::vector<DatedNight> untagged = zoneNights(3, {4, 2, 2});
    for (std::size_t i = 0; i < 3; ++i)
        nights[i].figures.statistics = untagged[i].figures.statistics;
    // inUse, names, then one tag list per night: the last three nights carry "late meal".
    const NightTags late{
        {"late meal"}, {"Late meal"}, {{}, {}, {}, {"late meal"}, {"late meal"}, {"late meal"}}};
    EXPECT_EQ(reading(nights, late),
              "All nights: snoring per hour on nights with “Late meal”: 11.3 min/h (n = 3), "
              "without: 2.7 min/h (n = 3).");
    NightTags fewer = late;
    // Removing one tag leaves n = 2, so the tag contrast is dropped and the zone contrast is read
    // instead.
    fewer.ofNight[3].clear();
    EXPECT_EQ(reading(nights, fewer),
              "All nights: snoring per hour on the left third: 10.0 min/h, on the middle third: "
              "5.0 min/h.")
        << "two nights with a tag are too few";
}

TEST(StatisticsReading, APeriodWithoutANight) {
    const StatisticsTable table = statisticsTable(
        kNights, statisticsPeriods(Period{PeriodKind::Chosen, {2014, 1, 1}, {2014, 1, 31}}),
        NightTags{}, kText);
    // Column 6 is the chosen January 2014, where no night lies.
    EXPECT_EQ(statisticsReading(table, 6, kText), "Chosen range: no night lies in this period.");
    EXPECT_EQ(
        statisticsTable({}, statisticsPeriods(std::nullopt), NightTags{}, kText).columns[0].span,
        "")
        << "a recording without nights has no days";
}

// An entry's key is a label with an index; index 1 is the second night with the same label. So of
// the two nights labelled 2013-05-07, only the second gets the tags. The 2099 entry matches no
// label of the recording, so its tags are not in use.
TEST(JournalTags, EachNightsTagsAndTheTagsInUse) {
    NightJournal journal;
    journal.setEntry({"[2013-05-07 22:00:00]", 1}, {{"snore strip", "alcohol"}, {}});
    journal.setEntry({"[2013-05-08 22:00:00]", 0}, {{"stress"}, {}});
    journal.setEntry({"[2099-01-01 22:00:00]", 0}, {{"exercise", "mine"}, {}});
    const NightTags tags = journalNightTags(
        journal, {"[2013-05-07 22:00:00]", "[2013-05-07 22:00:00]", "[2013-05-08 22:00:00]"},
        kEnglish);
    EXPECT_EQ(tags.ofNight,
              (std::vector<std::vector<std::string>>{{}, {"snore strip", "alcohol"}, {"stress"}}))
        << "the second night of a label is keyed apart";
    EXPECT_EQ(tags.inUse, (Texts{"alcohol", "stress", "snore strip"}))
        << "built-in tags first; a tag no night of the recording carries is not in use";
    // Built-in tags take their names from the English table; an own tag keeps its text.
    EXPECT_EQ(tags.names, (Texts{"Alcohol", "Stress", "snore strip"}));
}

} // namespace
} // namespace dormivo
