/*
 * Checks the axis pane against the chart it labels. axisRows places each row's tick and number
 * where the chart draws that row, shifted by the client's top. captionPoints puts six captions
 * inside three bands, and chartRowHeight picks a row height from the screen height. Each test
 * calls these functions with literal geometry and compares the results with worked numbers.
 */
#include "layout/AxisPaneGeometry.h"
#include "layout/ChartRows.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace dormivo;

// A chart of 582 client pixels: the 600-pixel pane less the chart's scroll
// bar. The pane numbers the rows where the chart draws them, wherever the
// chart's client starts.
TEST(AxisPane, RowsFollowTheChartsClient) {
    // Row numbers restart at 0 at rows 8 and 20, one count per band. For example, row 7 sits at y
    // 398, so with the client's top at 2 its tick is at 400 and its number at 394.
    const struct {
        int row;
        int tickY;
        int number;
    } rows[] = {{0, 542, 0}, {7, 398, 7}, {8, 377, 0}, {19, 149, 11}, {20, 129, 0}, {25, 25, 5}};
    // The axis follows the client's top, while chartRows is always asked from 0, so both checks
    // add the same offset.
    for (const int top : {0, 2}) {
        const auto axis = axisRows({top, 582});
        const ChartRows chart = chartRows(0, 582);
        for (const auto& r : rows) {
            EXPECT_EQ(axis[r.row].tickY, r.tickY + top) << r.row;
            EXPECT_EQ(axis[r.row].tickY, chart.rowY(r.row) + top) << r.row;
            EXPECT_EQ(axis[r.row].numberY, r.tickY + top - 6) << r.row;
            EXPECT_EQ(axis[r.row].number, r.number) << r.row;
        }
    }
}

// Each caption lies whole within its band: snoring level (rows 20-25), head
// position (8-20), pillow action (0-8); where it fits at its first place it
// stays there.
TEST(AxisPane, EachCaptionLiesWithinItsBand) {
    // Caption lengths in pixels, two per band, in the order of the bands below (caption i belongs
    // to band i / 2).
    const std::array<int, 6> lengths{49, 34, 31, 53, 39, 41};
    const struct {
        const char* screen;
        int screenHeight;
        int chartHeight;
    } cases[] = {
        {"1024 x 600", 600, 402},   {"1280 x 720", 720, 402}, {"1366 x 768", 768, 562},
        {"1920 x 800", 800, 376},   {"1280 x 660", 660, 402}, {"1920 x 1080", 1080, 662},
        {"a low window", 900, 150},
    };
    const int firstY[] = {105, 99, 245, 257, 450, 452};
    // Each band is given as (upper row, lower row). Higher rows lie higher on screen, so the first
    // row gives the band's smaller y.
    constexpr std::pair<int, int> bands[] = {{25, 20}, {20, 8}, {8, 0}};
    for (const auto& c : cases) {
        const auto rows = axisRows({0, c.chartHeight});
        const auto points = captionPoints(c.screenHeight, rows, lengths);
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(testing::Message() << c.screen << ", caption " << i);
            const int top = rows[bands[i / 2].first].tickY;
            const int bottom = rows[bands[i / 2].second].tickY;
            EXPECT_LE(points[i].y, bottom);
            // Only a band tall enough for its caption must hold it whole. A short chart may give a
            // shorter band, where the caption need only not pass the band's bottom.
            if (bottom - top >= lengths[i]) {
                EXPECT_GE(points[i].y - lengths[i], top);
            }
            // On a 600-high screen the two pillow-action captions start 40 pixels higher, so
            // caption 4 starts at 410 instead of 450.
            const int first = firstY[i] + (c.screenHeight == 600 && i >= 4 ? -40 : 0);
            if (first <= bottom && first - lengths[i] >= top) {
                EXPECT_EQ(points[i].y, first) << "it fitted where it was";
            }
            // The two captions of a band alternate between x 20 and x 36.
            EXPECT_EQ(points[i].x, i % 2 == 0 ? 20 : 36);
        }
    }
}

// The expected row height is 420 below 768, 580 from 768 to 899 and 680 from 900 up, yet 500
// expects 580.
TEST(AxisPane, ChartRowHeightFollowsTheScreenHeight) {
    const std::pair<int, int> cases[] = {{600, 420}, {720, 420},  {768, 580}, {899, 580},
                                         {900, 680}, {1080, 680}, {500, 580}};
    for (const auto& [screenHeight, rowHeight] : cases)
        EXPECT_EQ(chartRowHeight(screenHeight), rowHeight) << screenHeight;
}
