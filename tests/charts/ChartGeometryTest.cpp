/*
 * Pins the chart's pixel arithmetic and page layout to literal numbers. Each test builds a
 * ChartGeometry from a client rectangle and a canvas width, or calls a free layout function, and
 * compares the results with values worked out by hand. The geometry gives row positions, bucket x
 * positions and range markers. zoomFactor and labelStep set how densely the time axis is labelled,
 * and placeCanvas, scrollExtent and clampedScrollX size and scroll the canvas for a chosen range.
 * chartClientSize, footerAdjust, pageMapping, fitPageMapping, pageExtent, footerLayout and
 * bandTitlePlaces place the chart and its footer on screen and paper; the tests share no state.
 */
#include "charts/ChartGeometry.h"
#include "charts/PageLayout.h"
#include "layout/CanvasRule.h"
#include "layout/ScreenChart.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace dormivo {
namespace {

// The expected rows fit rowY(r) = referenceY - r * rowsHeight / 26 - 12 with integer division. Row
// 8 gives 571 - 4440 / 26 - 12 = 571 - 170 - 12 = 389, and row 0 gives 559, the same as axisY.
TEST(ChartGeometry, RowsOfASixHundredPixelClient) {
    const ChartGeometry g({0, 0, 1270, 600}, 13000);
    EXPECT_EQ(g.referenceY(), 571);
    EXPECT_EQ(g.axisY(), 559);
    EXPECT_EQ(g.rowsHeight(), 555);
    // Later tests use step as the height of one head cell and of one curve level.
    EXPECT_EQ(g.step(), 21);
    EXPECT_EQ(g.separatorY(), 575);
    struct Row {
        int row;
        int y;
    };
    // Rows 20 and 25 check the top of the chart: 20 * 555 / 26 truncates to 426, giving 133, and
    // 25 * 555 / 26 truncates to 533, giving 26.
    const Row rows[] = {{0, 559}, {1, 538}, {8, 389}, {20, 133}, {25, 26}};
    for (const auto& r : rows)
        EXPECT_EQ(g.rowY(r.row), r.y) << "row " << r.row;
    // The band baselines are the rows 20, 8 and 0.
    EXPECT_EQ(g.snoreBaseY(), g.rowY(kSnoreBandRow));
    EXPECT_EQ(g.headBaseY(), g.rowY(kHeadBandRow));
    EXPECT_EQ(g.actionBaseY(), g.rowY(0));
}

TEST(ChartGeometry, RowsFollowTheClientTop) {
    // A client moved 30 pixels down keeps referenceY at 571 but loses those 30 pixels from
    // rowsHeight (555 to 525), so the top row comes down: 25 * 525 / 26 truncates to 504.
    const ChartGeometry g({0, 30, 1270, 630}, 13000);
    EXPECT_EQ(g.referenceY(), 571);
    EXPECT_EQ(g.rowsHeight(), 525);
    EXPECT_EQ(g.rowY(25), 571 - 504 - 12);
}

// The expected x values fit x(counter) = left + 20 + counter * (canvasWidth - 40) / 1200,
// truncated, with labelX 12 pixels to the left. On a 1268 canvas counter 600 gives 20 + 1228 * 600
// / 1200 = 634, and counter 1 gives 20 + 1 = 21.
TEST(ChartGeometry, BucketPositions) {
    struct Case {
        const char* name;
        int left;
        int canvasWidth;
        int counter;
        int x;
    };
    // The last case needs the product 9000000 * 1199, which exceeds a 32-bit int before the
    // division by 1200 brings it back to 8992500.
    const Case cases[] = {
        {"whole night, first counter", 0, 1268, 1, 21},
        {"whole night, middle", 0, 1268, 600, 634},
        {"whole night, last position", 0, 1268, 1200, 1248},
        {"client left moves the chart", 5, 1268, 600, 639},
        {"13000 canvas", 0, 13000, 1, 30},
        {"13000 canvas, middle", 0, 13000, 600, 6500},
        {"zoomed 120-bucket range", 0, 12340, 300, 3095},
        {"far zoom needs 64 bits", 0, 9000040, 1199, 20 + 8992500},
    };
    for (const auto& c : cases) {
        // Each case keeps the client 1270 wide and shifts it by left, so the "client left moves
        // the chart" case expects 634 + 5 = 639.
        const ChartGeometry g({c.left, 0, c.left + 1270, 560}, c.canvasWidth);
        EXPECT_EQ(g.x(c.counter), c.x) << c.name;
        EXPECT_EQ(g.labelX(c.counter), c.x - 12) << c.name;
    }
}

// For counter 601 on a 1268 canvas, 601 * 1228 / 1200 = 615.02, and adding 20 gives 635; the arrow
// tips lie 8 pixels either side at 627 and 643. Counter 0 sits on the vertical axis at 20.
TEST(ChartGeometry, MarkerArrowsAreWorkedOutInSinglePrecision) {
    const ChartGeometry g({0, 0, 1270, 560}, 1268);
    const auto m = g.marker(601); // 601 * 1228 / 1200 = 615.02
    EXPECT_EQ(m.x, 635);
    EXPECT_EQ(m.leftX, 627);
    EXPECT_EQ(m.rightX, 643);
    const auto origin = g.marker(0);
    EXPECT_EQ(origin.x, 20);
    EXPECT_EQ(origin.leftX, 12);
    EXPECT_EQ(origin.rightX, 28);
}

// The expected factors agree with 1200 over the range's bucket count (120 gives 10, 400 gives 3,
// 240 gives 5), and the canvases with 1230 * factor + 40, as in 12340. A factor of 12 falls back
// to 1; a canvas two pixels narrower than the client, or an empty range, keeps 1; a backward range
// with a negative canvas yields no factor.
TEST(ChartGeometry, ZoomFactorAndLabelStep) {
    struct Case {
        const char* name;
        int rangeStart;
        int rangeEnd;
        int canvasWidth;
        int zoom; // 0: nothing is drawn past the axes
        int step;
    };
    const int w = 1270;
    const Case cases[] = {
        {"120 buckets spread over the width", 300, 420, 12340, 10, 6},
        {"the whole night", 0, 1199, 1271, 1, 60},
        {"400 buckets", 100, 500, 3730, 3, 20},
        {"240 buckets", 0, 240, 6190, 5, 12},
        {"100 buckets would give 12: back to 1", 0, 100, 14800, 1, 60},
        {"whole-night canvas keeps 1", 300, 420, w - 2, 1, 60},
        {"empty range", 400, 400, 13000, 1, 60},
        {"range running backwards", 420, 300, -12300, 0, 0},
    };
    for (const auto& c : cases) {
        const auto zoom = zoomFactor(c.rangeStart, c.rangeEnd, c.canvasWidth, w);
        // The empty optional is checked before any dereference, and the case skips labelStep.
        if (c.zoom == 0) {
            EXPECT_FALSE(zoom) << c.name;
            continue;
        }
        ASSERT_TRUE(zoom) << c.name;
        EXPECT_EQ(*zoom, c.zoom) << c.name;
        EXPECT_EQ(labelStep(*zoom), c.step) << c.name;
    }
    // labelStep(f) matches 60 / f with integer division: 7 gives 8, 8 gives 7, and 9 and 10 both
    // give 6. A whole-night axis therefore labels every 60th position.
    const int steps[] = {60, 30, 20, 15, 12, 10, 8, 7, 6, 6};
    for (int factor = 1; factor <= 10; ++factor)
        EXPECT_EQ(labelStep(factor), steps[factor - 1]) << "factor " << factor;
}

// For each client width and range, the placed canvas must scroll so that the start marker lands 20
// pixels from the view's left edge and the end marker 20 pixels from its right edge, within one
// pixel of rounding. clampedScrollX must leave that scroll unchanged, so the scroll area reaches
// the range.
TEST(CanvasRule, ZoomedRangeKeepsBothMarkersInView) {
    struct Case {
        int clientWidth;
        int rangeStart;
        int rangeEnd;
    };
    const Case cases[] = {
        {1270, 0, 10},      {1270, 300, 420}, {1270, 600, 900},   {1270, 700, 710},
        {1270, 1100, 1199}, {934, 5, 1199},   {1510, 1190, 1199}, {1510, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.clientWidth << " " << c.rangeStart << ".." << c.rangeEnd);
        const CanvasPlacement p =
            placeCanvas(kCanvasWidth, c.clientWidth, c.rangeStart, c.rangeEnd, false, true);
        // ASSERT ends the case here because the next line dereferences the scroll offset.
        ASSERT_TRUE(p.scrollX);
        const int scroll = clampedScrollX(*p.scrollX, p.canvasWidth, c.clientWidth);
        EXPECT_EQ(scroll, *p.scrollX) << "the scroll area must reach the range";
        const ChartGeometry g({0, 0, c.clientWidth, 560}, p.canvasWidth);
        EXPECT_LE(std::abs(g.marker(c.rangeStart).x - scroll - 20), 1);
        EXPECT_LE(std::abs(g.marker(c.rangeEnd).x - scroll - (c.clientWidth - 20)), 1);
    }
}

// fullWidth resets the canvas to the client width minus 2 with no scroll. A chosen range gets
// (1270 - 40) * 1200 / (end - start) + 40 and a scroll 20 pixels short of its start marker:
// 300..420 gives 12340 and 12300 * 300 / 1200 = 3075. With start equal to end the 12340 canvas is
// kept and scrolled to 4100. A backward range gives 1230 * 1200 / -120 + 40 = -12260.
TEST(CanvasRule, RefreshOfTheAnalysis) {
    struct Case {
        const char* name;
        int canvasWidth;
        int rangeStart;
        int rangeEnd;
        bool fullWidth;
        bool scroll;
        int newCanvasWidth;
        int scrollX; // -1: no scroll
    };
    const Case cases[] = {
        {"whole night", 13000, 40, 900, true, false, 1268, -1},
        {"range chosen", 1268, 300, 420, false, true, 12340, 3075},
        {"same entry twice: the canvas stays", 12340, 400, 400, false, true, 12340, 4100},
        {"backwards: the canvas turns negative", 1268, 420, 300, false, false, -12260, -1},
    };
    for (const auto& c : cases) {
        const CanvasPlacement p =
            placeCanvas(c.canvasWidth, 1270, c.rangeStart, c.rangeEnd, c.fullWidth, c.scroll);
        EXPECT_EQ(p.canvasWidth, c.newCanvasWidth) << c.name;
        // value_or(-1) folds the empty optional into the table's -1.
        EXPECT_EQ(p.scrollX.value_or(-1), c.scrollX) << c.name;
    }
}

// Scrolling ends where the canvas ends: no empty band after the night's last
// position, however narrow the canvas.
TEST(CanvasRule, ScrollExtentEndsAtTheCanvas) {
    // scrollExtent is the canvas width, or 0 for a negative canvas. clampedScrollX keeps the
    // offset between 0 and canvas width minus 1270, so a 1268 canvas scrolls to 0 and a 13000
    // canvas to at most 11730.
    const struct {
        const char* name;
        int canvasWidth;
        int extent;
        int scrollX;
        int clamped;
    } cases[] = {
        {"whole night", 1268, 1268, 500, 0},
        {"a range of most of the night", 1582, 1582, 20000, 1582 - 1270},
        {"the canvas of the initial update", 13000, 13000, 20000, 13000 - 1270},
        {"a short range widens the canvas", 152440, 152440, 89000, 89000},
        {"backwards", -12260, 0, -3000, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(scrollExtent(c.canvasWidth), c.extent) << c.name;
        EXPECT_EQ(clampedScrollX(c.scrollX, c.canvasWidth, 1270), c.clamped) << c.name;
    }
}

// The expected client sizes are a few fixed steps chosen by screen size: 1920 x 1080 gets the same
// 1510 x 660 as 1600 x 900.
TEST(ScreenChart, ChartClientSizeOfAScreen) {
    struct Case {
        int screenWidth;
        int screenHeight;
        int width;
        int height;
    };
    const Case cases[] = {
        {1366, 768, 1270, 560}, {1600, 900, 1510, 660}, {1920, 1080, 1510, 660},
        {1280, 720, 934, 400},  {1024, 768, 934, 560},  {1280, 1024, 1190, 660},
    };
    for (const auto& c : cases) {
        const ChartSize size = chartClientSize(c.screenWidth, c.screenHeight);
        EXPECT_EQ(size.width, c.width) << c.screenWidth << "x" << c.screenHeight;
        EXPECT_EQ(size.height, c.height) << c.screenWidth << "x" << c.screenHeight;
    }
}

} // namespace
} // namespace dormivo

namespace dormivo {
namespace {

// In these cases a1 to a4 become 18, 26, -2, 52 when the width is under 1280 or the height under
// 768, and a5 becomes 26 only where the height is also at most 768. 1366 x 768, 1280 x 800 and
// 1280 x 1024 get no adjustment.
TEST(PageLayout, FooterAdjustmentsForSmallScreens) {
    struct Case {
        int width, height;
        FooterAdjust adjust;
    };
    const Case cases[] = {
        {1280, 720, {18, 26, -2, 52, 26}}, {1024, 768, {18, 26, -2, 52, 26}},
        {1366, 768, {0, 0, 0, 0, 0}},      {1280, 1024, {0, 0, 0, 0, 0}},
        {1152, 864, {18, 26, -2, 52, 0}},  {1280, 800, {0, 0, 0, 0, 0}},
        {1279, 1024, {18, 26, -2, 52, 0}},
    };
    for (const auto& c : cases) {
        const FooterAdjust a = footerAdjust(c.width, c.height);
        EXPECT_EQ(a.a1, c.adjust.a1) << c.width << "x" << c.height;
        EXPECT_EQ(a.a2, c.adjust.a2) << c.width << "x" << c.height;
        EXPECT_EQ(a.a3, c.adjust.a3) << c.width << "x" << c.height;
        EXPECT_EQ(a.a4, c.adjust.a4) << c.width << "x" << c.height;
        EXPECT_EQ(a.a5, c.adjust.a5) << c.width << "x" << c.height;
    }
}

TEST(PageLayout, MappingOfThePage) {
    // The window is 13000 units across and the screen's height down; the viewport scales each by
    // the dots per inch in its own direction.
    const PageMapping m = pageMapping(1200, 1200, 768);
    EXPECT_EQ(m.windowWidth, 13000);
    EXPECT_EQ(m.windowHeight, 768);
    EXPECT_EQ(m.viewportWidth, 139285); // 1/112 inch a unit across
    EXPECT_EQ(m.viewportHeight, 11887); // the screen's height over 9.90625 inches
    // A draft at 300 by 600 dpi scales the two directions separately: 13000 * 300 / 112 truncates
    // to 34821, and 600 * 9.90625 truncates to 5943.
    const PageMapping draft = pageMapping(300, 600, 1080);
    EXPECT_EQ(draft.viewportWidth, 34821);
    EXPECT_EQ(draft.viewportHeight, 5943);
}

// The page of a 1366 x 768 screen reaches 1298 units across (the bitmap
// from column 12 at 40) and some 615 down; at 1200 dpi inside margins of 10
// points A4 holds 13699 x 9583 device pixels, Letter 12866 x 9866.
TEST(PageLayout, TheMappingShrinksOnlyAsFarAsThePaperNeeds) {
    // today is the unfitted mapping at 1200 dpi for a 768-pixel screen; each case fits it to a
    // printable area and checks the result against it.
    const PageMapping today = pageMapping(1200, 1200, 768);
    const struct {
        const char* name;
        PageExtent extent;
        int printableWidth;
        int printableHeight;
    } cases[] = {
        {"A4", {1298, 615}, 13699, 9583},
        {"Letter", {1298, 615}, 12866, 9866},
        {"fits as it is", {962, 455}, 13699, 9583},
        {"too high", {962, 900}, 13699, 9583},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PageMapping m = fitPageMapping(today, c.extent, c.printableWidth, c.printableHeight);
        EXPECT_EQ(m.windowWidth, today.windowWidth);
        EXPECT_EQ(m.windowHeight, today.windowHeight);
        // across and down convert the page's extent into device pixels through the fitted
        // viewport-to-window ratio.
        const double across = double(c.extent.right) * m.viewportWidth / m.windowWidth;
        const double down = double(c.extent.bottom) * m.viewportHeight / m.windowHeight;
        EXPECT_LE(across, c.printableWidth);
        EXPECT_LE(down, c.printableHeight);
        // Shrunk no further than needed, alike across and down.
        EXPECT_TRUE(
            across > c.printableWidth - 15 || down > c.printableHeight - 15 ||
            (m.viewportWidth == today.viewportWidth && m.viewportHeight == today.viewportHeight));
        // The viewport's width-to-height ratio must stay that of the unfitted mapping, so both
        // directions shrink by the same proportion.
        EXPECT_NEAR(double(m.viewportWidth) / m.viewportHeight,
                    double(today.viewportWidth) / today.viewportHeight, 1e-3);
    }
}

// The right edge is the copied bitmap's right (40 + 1270 - 12 = 1298) until a footer text reaches
// further. An Er text 300 wide at 1113 pushes it to 1413. The bottom is the Version line's y plus
// its height.
TEST(PageLayout, ThePageReachesToItsBitmapAndItsLongestFooterLine) {
    const ChartGeometry g({0, 0, 1270, 560}, 1268);
    std::array<TextSize, kFooterLines> texts{};
    // The version line stands lowest, at 600; the effectiveness value at 1113.
    EXPECT_EQ(pageExtent(g, {}, texts).right, 40 + 1270 - 12);
    EXPECT_EQ(pageExtent(g, {}, texts).bottom, 600);
    // texts is indexed by FooterText cast to size_t, the same indexing the footer layout test
    // reads its entries by.
    texts[static_cast<std::size_t>(FooterText::Er)] = {300, 20};
    texts[static_cast<std::size_t>(FooterText::Version)] = {100, 15};
    EXPECT_EQ(pageExtent(g, {}, texts).right, 1113 + 300);
    EXPECT_EQ(pageExtent(g, {}, texts).bottom, 600 + 15);
}

// plain uses the adjustment of a 1366 x 768 screen, which is all zeros, and small uses that of
// 1280 x 720; only x is compared for small. The band titles sit at rows 3, 13 and 21 (rowY on
// rowsHeight 516, plus 17 or 23), and the page's row numbers at x 24.
TEST(PageLayout, FooterAndTitlesAroundAChartOf1270By560) {
    const ChartGeometry g({0, 0, 1270, 560}, 1268);
    ASSERT_EQ(g.referenceY(), 532);
    const auto plain = footerLayout(g, footerAdjust(1366, 768));
    const auto small = footerLayout(g, footerAdjust(1280, 720));
    struct Case {
        FooterText text;
        int x, y, smallX;
        bool emphasised;
    };
    const Case cases[] = {
        {FooterText::NightCaption, 25, 562, 7, false},    {FooterText::Night, 25, 577, 7, false},
        {FooterText::StartCaption, 249, 562, 275, false}, {FooterText::End, 389, 577, 391, false},
        {FooterText::TasCaption, 508, 562, 508, false},   {FooterText::Tpa, 806, 577, 806, false},
        {FooterText::ErCaption, 873, 562, 899, true},     {FooterText::Er, 1113, 560, 1165, true},
        {FooterText::Version, 20, 600, 20, false},
    };
    for (const auto& c : cases) {
        // Each entry is expected at the index of its own FooterText, which the first check
        // confirms.
        const auto at = static_cast<std::size_t>(c.text);
        EXPECT_EQ(plain[at].text, c.text);
        EXPECT_EQ(plain[at].x, c.x) << at;
        EXPECT_EQ(plain[at].y, c.y) << at;
        EXPECT_EQ(plain[at].emphasised, c.emphasised) << at;
        EXPECT_EQ(small[at].x, c.smallX) << at;
    }
    const auto titles = bandTitlePlaces(g);
    EXPECT_EQ(titles[0].row, 3);
    EXPECT_EQ(titles[0].y, 532 - (3 * 516) / 26 + 17);
    EXPECT_EQ(titles[1].y, 532 - (13 * 516) / 26 + 23);
    EXPECT_EQ(titles[2].y, 532 - (21 * 516) / 26 + 17);
    EXPECT_EQ(titles[2].x, 2);
    EXPECT_EQ(pageRowNumberX(g), 24);
}

} // namespace
} // namespace dormivo
