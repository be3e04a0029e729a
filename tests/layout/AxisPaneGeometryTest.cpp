#include "layout/AxisPaneGeometry.h"
#include "layout/ChartRows.h"

#include <gtest/gtest.h>

using namespace dormivo;

TEST(AxisPane, RowsOfASixHundredPixelPane) {
    const auto rows = axisRows(0, 600);
    const struct {
        int row;
        int tickY;
        int number;
    } cases[] = {{0, 542, 0}, {7, 398, 7}, {8, 377, 0}, {19, 149, 11}, {20, 129, 0}, {25, 25, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(rows[c.row].tickY, c.tickY) << c.row;
        EXPECT_EQ(rows[c.row].numberY, c.tickY - 6) << c.row;
        EXPECT_EQ(rows[c.row].number, c.number) << c.row;
    }
}

TEST(AxisPane, TheLowestCaptionsRiseFortyPixelsOnlyOnASixHundredPixelScreen) {
    for (int screenHeight : {600, 768, 601}) {
        const auto points = captionPoints(screenHeight);
        const int d = screenHeight == 600 ? -40 : 0;
        EXPECT_EQ(points[4].y, 450 + d) << screenHeight;
        EXPECT_EQ(points[5].y, 452 + d) << screenHeight;
        EXPECT_EQ(points[0].y, 105) << screenHeight;
    }
}

TEST(AxisPane, ChartRowHeightFollowsTheScreenHeight) {
    const std::pair<int, int> cases[] = {{600, 420}, {720, 420},  {768, 580}, {899, 580},
                                         {900, 680}, {1080, 680}, {500, 580}};
    for (const auto& [screenHeight, rowHeight] : cases)
        EXPECT_EQ(chartRowHeight(screenHeight), rowHeight) << screenHeight;
}
