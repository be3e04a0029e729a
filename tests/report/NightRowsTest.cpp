// The report's table of nights and the remark above a recording's first
// night, each known by hand.
#include "analysis/report/NightRows.h"
#include "analysis/RecordingRemark.h"
#include "platform/StringTable.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace dormivo {
namespace {

DatedNight night(std::size_t index, const std::string& label, NightStatus status, bool figures) {
    DatedNight n;
    n.index = index;
    n.date = nightDate(label);
    n.figures.status = status;
    n.figures.statistics.onPillow = 900;       // 7:30
    n.figures.statistics.snoring = 121;        // 1:00.5
    n.figures.statistics.snoringOnPillow = 90; // 6.0 min/h
    n.figures.totals.totalsValid = figures;
    n.figures.totals.totalSnoringTime = 3630;
    n.figures.totals.actualSnoringTime = 3000;
    n.figures.totals.actionTime = 5430;
    n.figures.totals.erPercent = 44.6F;
    return n;
}

// Night 0 has valid totals, so every column is filled. Night 1 is an empty record, and night 2 has
// no valid totals, so their effectiveness and action time read NA. Night 3 lies outside the
// period's positions.
TEST(NightRows, EachNightOfThePeriodWithItsFiguresWhyTheyAreMissingAndItsTags) {
    PeriodReport report;
    report.labels = {"[2013-05-01 22:33:10]", "[2013-05-02 22:00:00]", "[2013-05-03 23:15:00]",
                     "[2013-05-04 22:00:00]"};
    report.nights = {night(0, report.labels[0], NightStatus::Ok, true),
                     night(1, report.labels[1], NightStatus::EmptyRecord, false),
                     night(2, report.labels[2], NightStatus::Ok, false),
                     night(3, report.labels[3], NightStatus::Ok, true)};
    // With no time on the pillow, the empty night shows 0:00 and its rate per hour reads NA.
    report.nights[1].figures.statistics = {};
    report.tags.inUse = {"alcohol", "snored on my back"};
    report.tags.names = {"Alcohol", "snored on my back"};
    // Only three tag lists are given, for the three nights that positions pick out.
    report.tags.ofNight = {{"alcohol", "snored on my back"}, {}, {"alcohol"}};
    // Positions choose which nights form the period; night 3 is left out, so three rows come back.
    report.positions = {0, 1, 2};
    const StringTable english;
    // Texts such as "Empty record!!" come from the English string table through this loader.
    const auto rows = nightRows(report, [&](TextId id) { return english.load(id).toStdString(); });
    using Cells = std::array<std::string, kNightColumns>;
    ASSERT_EQ(rows.size(), 3u) << "the nights of the period only";
    EXPECT_EQ(rows[0].cells, (Cells{"2013-05-01 22:33", "7:30", "1:01", "6.0", "0:50", "1:31",
                                    "45%", "", "Alcohol, snored on my back"}));
    EXPECT_EQ(rows[1].cells, (Cells{"2013-05-02 22:00", "0:00", "0:00", "NA", "1:01", "NA", "NA",
                                    "Empty record!!", ""}));
    EXPECT_EQ(rows[2].cells, (Cells{"2013-05-03 23:15", "7:30", "1:01", "6.0", "1:01", "NA", "NA",
                                    "no snoring the pillow answered", "Alcohol"}))
        << "TAS is the night's snoring where the page shows no episode";
    EXPECT_EQ(rows[2].position, 2u);
}

// periodTags keeps, in the same order, only the tags in use that the period's nights carry, and
// leaves ofNight as it is. With every night, all three tags stay. Night 1 alone keeps "stress" and
// "own". Night 2 carries no tag, so both lists come back empty.
TEST(PeriodTags, TheStatisticsCompareByTheTagsTheNightsOfThePeriodCarry) {
    PeriodReport report;
    report.tags.inUse = {"alcohol", "stress", "own"};
    report.tags.names = {"Alcohol", "Stress", "own"};
    report.tags.ofNight = {{"alcohol"}, {"stress", "own"}, {}};
    for (const auto& [positions, inUse, names] :
         {std::tuple{std::vector<std::size_t>{0, 1, 2},
                     std::vector<std::string>{"alcohol", "stress", "own"},
                     std::vector<std::string>{"Alcohol", "Stress", "own"}},
          std::tuple{std::vector<std::size_t>{1}, std::vector<std::string>{"stress", "own"},
                     std::vector<std::string>{"Stress", "own"}},
          std::tuple{std::vector<std::size_t>{2}, std::vector<std::string>{},
                     std::vector<std::string>{}}}) {
        report.positions = positions;
        // Each case overwrites positions on the same report, so the tags given above are reused
        // across the cases.
        const NightTags tags = periodTags(report);
        EXPECT_EQ(tags.inUse, inUse);
        EXPECT_EQ(tags.names, names);
        EXPECT_EQ(tags.ofNight, report.tags.ofNight);
    }
}

// The remark is the text after "Remarks:" and before the first night marker. A "\r\r\n" line end
// becomes "\n". A byte above 127 comes back unchanged. The remark is empty when no night follows
// it or when the file cannot be opened.
TEST(RecordingRemark, TheTextBeforeTheFirstNight) {
    struct Case {
        const char* what;
        std::string bytes;
        std::string remark;
    };
    // The smallest night that counts as one: a TAMOSTART marker line and one sample line.
    const std::string night = "TAMOSTART:[2013-05-07 09:05:03][1][1]\r\n[09:05:03]:[0][0][0]\r\n";
    const Case cases[] = {
        {"one line", "Remarks:Night 1\r\n" + night, "Night 1"},
        {"two lines", "Remarks:first\r\r\nsecond\r\n" + night, "first\nsecond"},
        {"empty", "Remarks:\r\n" + night, ""},
        {"none", night, ""},
        {"a foreign file", "Remarks:no night follows\r\n", ""},
        {"Latin-1",
         "Remarks:M\xfc"
         "de\r\n" +
             night,
         "M\xfc"
         "de"},
    };
    for (const Case& c : cases) {
        // Each case is written to its own temporary file, because recordingRemark reads from a
        // path.
        const test::TempFile file(c.bytes);
        EXPECT_EQ(recordingRemark(file.path()), c.remark) << c.what;
    }
    EXPECT_EQ(recordingRemark("/nonexistent/dormivo/none.gnf"), "");
}

} // namespace
} // namespace dormivo
