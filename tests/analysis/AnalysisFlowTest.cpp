// The analysis flow: a user's choices in, the figures, the range and what the
// chart must draw out.
#include "analysis/AnalysisFlow.h"
#include "layout/CanvasRule.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

// Width of the visible chart, passed to every flow and to the canvas helpers that the expected
// values come from.
constexpr int kChartWidth = 1270;

// Eighty buckets every 30 s from 22:00:00, the head on the pillow from bucket
// 25 to bucket 64: range entries every ten buckets.
std::string nightOfEightyBuckets() {
    std::string text = "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n";
    char line[32];
    for (int i = 0; i < 80; ++i) {
        // Bucket i is stamped 22:(i/2):(i%2*30), so bucket 25 reads 22:12:30. Level 3 falls on
        // every seventh bucket, mask "1f0" on buckets 25 to 64, and action 1 on every fifth
        // bucket. The longest line, "[22:39:30]:[3][1f0][1]\r\n", is 24 characters, which fits in
        // line's 32.
        std::snprintf(line, sizeof line, "[22:%02d:%02d]:[%d][%s][%d]\r\n", i / 2, i % 2 * 30,
                      i % 7 == 0 ? 3 : 0, i >= 25 && i < 65 ? "1f0" : "0", i % 5 == 0 ? 1 : 0);
        text += line;
    }
    return text;
}

TEST(AnalysisFlow, AChosenNightOpensOnItsHeadOnPillowStretchLaidOutAsTheChoicesWouldLayIt) {
    const test::TempFile file(nightOfEightyBuckets());
    AnalysisFlow flow(kChartWidth);
    ASSERT_TRUE(flow.load(file.path()));
    const AnalysisView& view = flow.chooseNight(0);
    EXPECT_EQ(view.status, NightStatus::Ok);
    // The marks are counters 26 and 65: Start entry 2 (bucket 20), End entry
    // 7 (bucket 70).
    EXPECT_EQ(view.startEntry, 2);
    EXPECT_EQ(view.endEntry, 7);
    EXPECT_EQ(view.rangeStart, 20);
    EXPECT_EQ(view.rangeEnd, 70);
    // The view's totals must be those of buckets 20 to 70 alone.
    EXPECT_EQ(view.totals.totalSnoringTime,
              ComputeNightTotals(flow.night().buckets, 20, 70).totalSnoringTime);

    // The whole night first, then Start with the last End entry, then End.
    const int lastEnd = rangeEntryBucket(flow.endEntries().back());
    // The expected canvas is rebuilt by the same three placements the flow makes, each starting
    // from the width the one before left.
    CanvasPlacement p = placeCanvas(kCanvasWidth, kChartWidth, 0, lastEnd, true, false);
    p = placeCanvas(p.canvasWidth, kChartWidth, 20, lastEnd, false, true);
    p = placeCanvas(p.canvasWidth, kChartWidth, 20, 70, false, true);
    EXPECT_EQ(view.chart.canvasWidth, p.canvasWidth);
    // The scroll position is the last placement's, clamped to that canvas.
    EXPECT_EQ(view.chart.scrollX, clampedScrollX(*p.scrollX, p.canvasWidth, kChartWidth));
    EXPECT_EQ(view.chart.night, &flow.night().buckets);
    EXPECT_EQ(view.chart.night->rangeStart, 20);
    EXPECT_EQ(view.chart.night->rangeEnd, 70);

    const RangeTexts& texts = view.chart.texts;
    EXPECT_EQ(texts.night, "[2013-05-07 22:00:00]");
    // Bucket 20 is ten minutes after 22:00 and bucket 70 is thirty-five minutes after it, each
    // shown with its bucket number.
    EXPECT_EQ(texts.start, "[22:10:00]    20");
    EXPECT_EQ(texts.end, "[22:35:00]    70");
    EXPECT_EQ(texts.totals.tas, totalsTexts(view.totals).tas);
}

TEST(AnalysisFlow, EachLaterChoiceMovesOneEndAndSpreadsTheRangeOverTheChart) {
    const test::TempFile file(nightOfEightyBuckets());
    AnalysisFlow flow(kChartWidth);
    ASSERT_TRUE(flow.load(file.path()));
    flow.chooseNight(0);
    struct Case {
        const char* name;
        char end; // 's' Start, 'e' End
        int entry;
        int rangeStart;
        int rangeEnd;
        bool canvasStays;
        const char* tpa;
    };
    const Case cases[] = {
        {"start moves", 's', 1, 10, 70, false, nullptr},
        {"end moves", 'e', 4, 10, 40, false, nullptr},
        {"the same bucket twice keeps the canvas", 'e', 1, 10, 10, true, "NA"},
        {"end before start", 's', 3, 30, 10, false, "NA"},
        {"no entry chosen reads as bucket 0", 's', -1, 0, 10, false, nullptr},
    };
    // The cases run in order on one flow, so each keeps the other end from the case before. Start
    // entry 1 moves the start from 20 to 10 while the end stays at 70.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int canvasBefore = flow.view().chart.canvasWidth;
        const AnalysisView& view =
            c.end == 's' ? flow.chooseStart(c.entry) : flow.chooseEnd(c.entry);
        EXPECT_EQ(view.rangeStart, c.rangeStart);
        EXPECT_EQ(view.rangeEnd, c.rangeEnd);
        // Choosing End entry 1 when Start is already at bucket 10 leaves the canvas as it was.
        // Otherwise the canvas is sized for the new range.
        const int expected =
            c.canvasStays ? canvasBefore : *rangeCanvasWidth(kChartWidth, c.rangeStart, c.rangeEnd);
        EXPECT_EQ(view.chart.canvasWidth, expected);
        // Every choice must give a scroll position before it is read.
        ASSERT_TRUE(view.chart.scrollX);
        EXPECT_EQ(*view.chart.scrollX,
                  clampedScrollX(rangeScrollX(expected, c.rangeStart), expected, kChartWidth));
        if (c.tpa) {
            // A range of one bucket or a reversed range shows "NA" for this total.
            EXPECT_EQ(view.chart.texts.totals.tpa, c.tpa);
        }
    }
}

TEST(AnalysisFlow, ADragAndBucketsGivenByHandEndAsChoosingEntriesWould) {
    const test::TempFile file(nightOfEightyBuckets());
    AnalysisFlow dragged(kChartWidth);
    AnalysisFlow byHand(kChartWidth);
    AnalysisFlow byBuckets(kChartWidth);
    AnalysisFlow aroundEvent(kChartWidth);
    // Four flows load the same night. Each then reaches buckets 20 to 50 by a different route and
    // must end with the view that choosing entries 2 and 5 gives.
    for (AnalysisFlow* flow : {&dragged, &byHand, &byBuckets, &aroundEvent}) {
        ASSERT_TRUE(flow->load(file.path()));
        flow->chooseNight(0);
    }
    // A drag from bucket 53 back to 18 snaps to the nearest entries, buckets 50 and 20.
    dragged.chooseDragged(53, 18);
    byHand.chooseStart(2);
    byHand.chooseEnd(5);
    byBuckets.chooseBuckets(20, 50);
    aroundEvent.chooseAround(25, 44);
    for (const AnalysisFlow* flow : {&dragged, &byBuckets, &aroundEvent}) {
        const AnalysisView& a = flow->view();
        const AnalysisView& b = byHand.view();
        EXPECT_EQ(a.rangeStart, b.rangeStart);
        EXPECT_EQ(a.rangeEnd, b.rangeEnd);
        EXPECT_EQ(a.chart.canvasWidth, b.chart.canvasWidth);
        EXPECT_EQ(a.chart.scrollX, b.chart.scrollX);
        EXPECT_EQ(a.chart.texts.totals.tas, b.chart.texts.totals.tas);
        EXPECT_EQ(a.chart.texts.start, b.chart.texts.start);
        EXPECT_EQ(a.chart.texts.end, b.chart.texts.end);
    }
    EXPECT_EQ(dragged.view().startEntry, 2);
    EXPECT_EQ(aroundEvent.view().endEntry, 5);
    EXPECT_EQ(byBuckets.view().startEntry, -1) << "buckets given are no entries";
}

TEST(AnalysisFlow, NightsAreChosenByTheirLabelAndAnUnreadableFileGivesNoNight) {
    AnalysisFlow flow(kChartWidth);
    ASSERT_TRUE(flow.load(test::fixturePath("same_label.gnf")));
    ASSERT_EQ(flow.nights().size(), 2u);
    // Nights are found by their label, and the two here share one. Choosing the second therefore
    // gives index 1 but the first night's buckets.
    EXPECT_EQ(flow.chooseNight(1).night, 1);
    EXPECT_EQ(flow.night().buckets.snoreLevels[0], 1) << "the second shows the first's buckets";

    // A list found elsewhere: its last night runs to the end of the file.
    ASSERT_TRUE(flow.load(test::fixturePath("same_label.gnf"), {flow.nights()[1]}));
    flow.chooseNight(0);
    EXPECT_EQ(flow.night().buckets.snoreLevels[0], 5);

    // An empty path, a missing file and a directory each fail to load and leave no nights behind.
    for (const std::string path : {"", "/nonexistent/night.gnf", "/tmp"}) {
        EXPECT_FALSE(flow.load(path)) << path;
        EXPECT_TRUE(flow.nights().empty());
        // Choosing with no nights still gives a view whose chart points at an empty night and
        // whose totals read "NA".
        const AnalysisView& view = flow.chooseNight(-1);
        EXPECT_EQ(view.status, NightStatus::NoSuchNight);
        EXPECT_EQ(view.chart.night->bucketCount, 0);
        EXPECT_EQ(view.chart.texts.totals.tpa, "NA");
    }
}

} // namespace
} // namespace dormivo
