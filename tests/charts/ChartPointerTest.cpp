/*
 * Checks that pointerBucket turns a view x and a scroll offset back into the bucket drawn there,
 * using ChartGeometry's x and the canvas sizes from CanvasRule. It also checks that readBucket
 * reports a bucket's values, or why it has none. expectEveryBucketFound is the shared round-trip
 * check, run on whole-night, zoomed and widest canvases.
 */
#include "charts/ChartPointer.h"
#include "charts/BucketReadout.h"
#include "charts/ChartGeometry.h"
#include "layout/CanvasRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace dormivo {
namespace {

// Every bucket drawn on a canvas maps back from the x it is drawn at, and the
// pixel just before that x still belongs to the bucket before it.
void expectEveryBucketFound(int canvasWidth, int scrollX) {
    const ChartGeometry g({0, 0, 1270, 560}, canvasWidth);
    for (int k = 0; k < kChartPositions; ++k) {
        // Bucket k is drawn at counter k + 1; subtracting the scroll turns that canvas x into a
        // view x.
        const int viewX = g.x(k + 1) - scrollX;
        const PointerBucket at = pointerBucket(viewX, scrollX, canvasWidth);
        ASSERT_TRUE(at.onPlot) << "bucket " << k << " canvas " << canvasWidth;
        ASSERT_EQ(at.bucket, k) << "canvas " << canvasWidth;
        // The pixel to the left belongs to bucket k - 1 only when the two counters land on
        // different pixels, so equal x positions skip this check.
        if (k > 0 && g.x(k) < g.x(k + 1)) {
            ASSERT_EQ(pointerBucket(viewX - 1, scrollX, canvasWidth).bucket, k - 1);
        }
    }
}

TEST(ChartPointer, EveryBucketOfWholeNightAndZoomedCanvasesMapsBack) {
    const int client = 1270;
    expectEveryBucketFound(wholeNightCanvasWidth(client), 0);
    // A range of 100 buckets from bucket 400, scrolled to its start as the
    // analysis page leaves it; and scrolled on further by hand.
    const int zoomed = *rangeCanvasWidth(client, 400, 500);
    expectEveryBucketFound(zoomed, rangeScrollX(zoomed, 400));
    expectEveryBucketFound(zoomed, rangeScrollX(zoomed, 400) + 3777);
    // The widest canvas: one bucket's range.
    const int widest = *rangeCanvasWidth(client, 700, 701);
    // A range of one bucket makes the widest canvas the rule produces.
    expectEveryBucketFound(widest, rangeScrollX(widest, 700));
}

// The range 400..500 gives a 14800 canvas scrolled to 14760 * 400 / 1200 = 4920. View x 20 is then
// canvas 4940 = x(400), bucket 399, and view x 1250 is canvas 6170 = x(500), bucket 499.
TEST(ChartPointer, ZoomedCanvasScrolledToTheRangeStartShowsItTwentyPixelsIn) {
    const int zoomed = *rangeCanvasWidth(1270, 400, 500);
    const int scrollX = rangeScrollX(zoomed, 400);
    EXPECT_EQ(pointerBucket(20, scrollX, zoomed).bucket, 399);
    EXPECT_EQ(pointerBucket(1250, scrollX, zoomed).bucket, 499);
}

// On a whole-night canvas the plot spans view x 21 (counter 1) to 1248 (counter 1200). Anything to
// the left reports bucket 0 and anything to the right bucket 1199, both with onPlot false.
TEST(ChartPointer, OffThePlotTheNearestEndIsKept) {
    const int canvas = wholeNightCanvasWidth(1270);
    struct Case {
        int viewX;
        int bucket;
        bool onPlot;
    };
    const Case cases[] = {{-50, 0, false},    {0, 0, false},      {20, 0, false},
                          {21, 0, true},      {1248, 1199, true}, {1249, 1199, false},
                          {5000, 1199, false}};
    for (const Case& c : cases) {
        const PointerBucket at = pointerBucket(c.viewX, 0, canvas);
        EXPECT_EQ(at.bucket, c.bucket) << "x " << c.viewX;
        EXPECT_EQ(at.onPlot, c.onPlot) << "x " << c.viewX;
    }
    // A canvas 40 wide leaves no span between the 20-pixel margins of the x rule.
    EXPECT_FALSE(pointerBucket(100, 0, 40).onPlot) << "a canvas with no plot span";
}

// Four buckets are appended by bumping bucketCount, leaving every later index past the end.
NightBuckets readoutNight() {
    NightBuckets night;
    const struct {
        int level;
        const char* mask;
        int action;
        const char* label;
    } buckets[] = {{3, "a05", 1, "[22:31:40]"},
                   {0, "0", 0, "[22:32:10]"},
                   {8, "fff", 8, "[22:32:40]"},
                   {5, "800", 2, "[22:33:10]"}};
    for (const auto& b : buckets) {
        const int k = night.bucketCount++;
        night.snoreLevels[k] = b.level;
        std::string(b.mask).copy(night.sensorMaskTexts[k].data(), 3);
        night.actionStates[k] = b.action;
        night.timeLabels[k] = b.label;
    }
    return night;
}

// The expected cells are the set bits of the hex mask: a05 gives 0, 2, 9, 11, and 800 gives 11.
// The bucket with level 8, mask fff and action 8 reads as LinkLost with zeroed values but keeps
// its label. Indexes outside 0 to bucketCount - 1, including -1 and 1199, read PastTheEnd with an
// empty label.
TEST(BucketReadout, TellsWhatABucketHoldsOrWhyItHoldsNothing) {
    const NightBuckets night = readoutNight();
    using Kind = BucketReading::Kind;
    const struct {
        int bucket;
        Kind kind;
        const char* label;
        int level;
        std::vector<int> cells;
        int action;
    } cases[] = {
        {0, Kind::Sample, "[22:31:40]", 3, {0, 2, 9, 11}, 1},
        {1, Kind::Sample, "[22:32:10]", 0, {}, 0},
        {2, Kind::LinkLost, "[22:32:40]", 0, {}, 0},
        {3, Kind::Sample, "[22:33:10]", 5, {11}, 2},
        {4, Kind::PastTheEnd, "", 0, {}, 0},
        {1199, Kind::PastTheEnd, "", 0, {}, 0},
        {-1, Kind::PastTheEnd, "", 0, {}, 0},
    };
    for (const auto& c : cases) {
        const BucketReading r = readBucket(night, c.bucket);
        EXPECT_EQ(r.bucket, c.bucket);
        EXPECT_EQ(r.kind, c.kind) << c.bucket;
        EXPECT_EQ(r.timeLabel, c.label) << c.bucket;
        EXPECT_EQ(r.snoreLevel, c.level) << c.bucket;
        EXPECT_EQ(r.cells, c.cells) << c.bucket;
        EXPECT_EQ(r.action, c.action) << c.bucket;
    }
}

} // namespace
} // namespace dormivo
