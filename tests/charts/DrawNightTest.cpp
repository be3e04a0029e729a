/*
 * Renders NightBuckets with DrawNight into a 1270 x 560 image laid over a background fill. It
 * checks the colour of chosen pixels, located through a ChartGeometry built from the same client
 * and canvas width. The tests cover head mask cells, snoring and action curves, gap shading, a
 * backward range, an empty night, and whether the painter's pen and font come back unchanged.
 * coloursOf is used to prove a colour absent from the whole image.
 */
#include "charts/DrawNight.h"
#include "charts/ChartStyle.h"
#include "tests/charts/ChartNights.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <set>

namespace dormivo {
namespace {

constexpr int kWidth = 1270;
constexpr int kHeight = 560;
// kClient starts at the image origin, so chart coordinates are image pixels.
const ChartRect kClient{0, 0, kWidth, kHeight};

struct Drawn {
    QImage image;
};

// The background fill comes first, so pixels DrawNight leaves untouched compare equal to
// kBackground.
Drawn draw(const NightBuckets& night, int canvasWidth) {
    Drawn d{QImage(kWidth, kHeight, QImage::Format_RGB32)};
    d.image.fill(chartColour::kBackground);
    QPainter painter(&d.image);
    DrawNight(painter, kClient, NightChart{night, canvasWidth, test::chartFont()});
    return d;
}

QRgb at(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

// Every colour the picture holds.
std::set<QRgb> coloursOf(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(at(image, x, y));
    return colours;
}

TEST(DrawNight, EveryCellOfAFullMaskIsAStroke) {
    // The range 0 .. 0 keeps both range markers on the vertical axis.
    const NightBuckets night = test::nightOf({0, 0, 0, 0}, {"0", "fff", "5", "0"}, 0, 0);
    const Drawn d = draw(night, 13000);
    const ChartGeometry g(kClient, 13000);
    // step gives the height b of one head cell.
    const int b = g.step();
    // Bucket k is drawn at x(k + 1); cell c stands between Yh - c b - b and Yh - c b.
    for (int cell = 0; cell < kHeadCells; ++cell) {
        // y is the middle of the cell, half a cell above its lower edge, so a stroke covering the
        // cell covers this pixel.
        const int y = g.headBaseY() - cell * b - b / 2;
        // Mask fff of bucket 1 sets every cell.
        EXPECT_EQ(at(d.image, g.x(2), y), chartColour::kHead) << "fff, cell " << cell;
        const bool set = cell == 0 || cell == 2;
        // Mask 5 of bucket 2 sets only cells 0 and 2.
        EXPECT_EQ(at(d.image, g.x(3), y) == chartColour::kHead, set) << "5, cell " << cell;
    }
}

// Buckets 1 and 2 share snore level 3 and action 2, so the segment between x(2) and x(3) is flat.
// Its midpoint lies exactly level times step above each baseline.
TEST(DrawNight, CurvesRunFromBucketToBucket) {
    const NightBuckets night =
        test::nightOf({0, 3, 3, 0}, {"0", "0", "0", "0"}, 0, 3, {0, 2, 2, 0});
    const Drawn d = draw(night, 13000);
    const ChartGeometry g(kClient, 13000);
    const int middle = (g.x(2) + g.x(3)) / 2;
    EXPECT_EQ(at(d.image, middle, g.snoreBaseY() - 3 * g.step()), chartColour::kSnore);
    EXPECT_EQ(at(d.image, middle, g.actionBaseY() - 2 * g.step()), chartColour::kAction);
}

TEST(DrawNight, OnlyTheLastClosedGapIsShaded) {
    // Gaps at bucket 1 and at buckets 4..5: counter 1 opens the first and
    // counter 2 closes it; counters 4 and 6 open and close the second.
    const NightBuckets night =
        test::nightOf({0, 8, 0, 0, 8, 8, 0, 0, 0}, std::vector<std::string>(9, "0"), 0, 0);
    const Drawn d = draw(night, 13000);
    const ChartGeometry g(kClient, 13000);
    // Row 6 of the head band is just a height inside the shading; the last check shows the shading
    // also reaches the client top.
    const int y = g.headBaseY() - 6 * g.step();
    // The first gap, though closed, is not shaded.
    EXPECT_EQ(at(d.image, (g.x(1) + g.x(2)) / 2, y), chartColour::kBackground);
    EXPECT_EQ(at(d.image, (g.x(4) + g.x(6)) / 2, y), chartColour::kGap);
    // Two pixels past x(6) the shading has ended.
    EXPECT_EQ(at(d.image, g.x(6) + 2, y), chartColour::kBackground);
    EXPECT_EQ(at(d.image, (g.x(4) + g.x(6)) / 2, 1), chartColour::kGap) << "from the client top";
}

// The last two buckets hold level 8 with no bucket after them, yet the shading still spans x(2) to
// x(4), the slot after the last bucket.
TEST(DrawNight, AGapToTheLastBucketIsClosedByTheEmptySlot) {
    const NightBuckets night = test::nightOf({0, 0, 8, 8}, {"1", "1", "fff", "fff"}, 0, 0);
    const Drawn d = draw(night, 13000);
    const ChartGeometry g(kClient, 13000);
    EXPECT_EQ(at(d.image, (g.x(2) + g.x(4)) / 2, g.headBaseY() - 6 * g.step()), chartColour::kGap);
}

// With start 3 after end 1, no curve, head stroke, marker or gap is drawn, but the frame,
// separator, both axes and axis ticks are. x 17 on row 5 stays background, so row ticks are left
// out.
TEST(DrawNight, ARangeRunningBackwardsDrawsOnlyFrameAxesAndTicks) {
    const NightBuckets night =
        test::nightOf({1, 2, 3, 4}, {"fff", "fff", "fff", "fff"}, 3, 1, {1, 2, 3, 4});
    const Drawn d = draw(night, kWidth - 2);
    const ChartGeometry g(kClient, kWidth - 2);
    const auto colours = coloursOf(d.image);
    for (const QRgb curve : {chartColour::kSnore, chartColour::kHead, chartColour::kAction,
                             chartColour::kMarker, chartColour::kGap})
        EXPECT_EQ(colours.count(curve), 0u) << std::hex << curve;
    EXPECT_EQ(at(d.image, 2, 100), chartColour::kGrid) << "frame";
    EXPECT_EQ(at(d.image, 600, g.separatorY()), chartColour::kGrid) << "separator";
    EXPECT_EQ(at(d.image, 600, g.axisY()), chartColour::kAxis) << "time axis";
    EXPECT_EQ(at(d.image, 20, 100), chartColour::kAxis) << "vertical axis";
    EXPECT_EQ(at(d.image, g.axisTickX(5), g.axisY() - 6), chartColour::kAxis) << "axis tick";
    EXPECT_EQ(at(d.image, 17, g.rowY(5)), chartColour::kBackground) << "no row ticks";
}

// A default NightBuckets still draws every row tick, a dashed separator on each band row and ticks
// under the time axis. It also puts both range markers on the vertical axis at x 20, with arrow
// pixels 4 pixels either side near the client top.
TEST(DrawNight, AnEmptyNightDrawsRowsTicksAndBothMarkersOnTheAxis) {
    const NightBuckets empty;
    const Drawn d = draw(empty, 13000);
    const ChartGeometry g(kClient, 13000);
    // The row numbers of two digits reach into the ticks.
    for (int row = 0; row < kChartRows; ++row) {
        // Band rows carry a dashed separator instead of a tick.
        if (row == kHeadBandRow || row == kSnoreBandRow)
            continue;
        int tick = 0;
        // Columns 14 to 18 are searched rather than one, since a row number may cover part of the
        // tick.
        for (int x = 14; x <= 18; ++x)
            tick += at(d.image, x, g.rowY(row)) == chartColour::kAxis;
        EXPECT_GT(tick, 0) << "row tick " << row;
    }
    for (const int row : {kHeadBandRow, kSnoreBandRow}) {
        int dashes = 0;
        // More than 200 of 360 columns in the axis colour marks a dashed line rather than a tick.
        for (int x = 40; x < 400; ++x)
            dashes += at(d.image, x, g.rowY(row)) == chartColour::kAxis;
        EXPECT_GT(dashes, 200) << "band separator " << row;
    }
    // Grid lines cover the ticks of labelled positions.
    for (int i = 2; g.x(i) < kWidth; ++i) {
        // Every 60th position counting from counter 1 is labelled and its tick is covered by a
        // grid line, so only the other positions are checked 3 pixels below the axis.
        if ((i - 1) % 60 != 0) {
            EXPECT_EQ(at(d.image, g.x(i), g.axisY() + 3), chartColour::kAxis) << "tick " << i;
        }
    }
    int markerPixels = 0;
    // Over 300 marker-coloured pixels down x 20 show a marker line there, not just an arrow.
    for (int y = g.client().top + 4; y < g.axisY(); ++y)
        markerPixels += at(d.image, 20, y) == chartColour::kMarker;
    EXPECT_GT(markerPixels, 300);
    EXPECT_EQ(at(d.image, 16, g.client().top + 8), chartColour::kMarker) << "arrow, left";
    EXPECT_EQ(at(d.image, 24, g.client().top + 8), chartColour::kMarker) << "arrow, right";
    const auto colours = coloursOf(d.image);
    for (const QRgb curve : {chartColour::kSnore, chartColour::kHead, chartColour::kAction})
        EXPECT_EQ(colours.count(curve), 0u) << std::hex << curve;
}

// DrawNight is given a painter with a red 5-pixel pen and a 20-point serif font, and must hand
// both back unchanged.
TEST(DrawNight, LeavesThePainterAsItWas) {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const QPen pen(Qt::red, 5);
    const QFont font(QStringLiteral("Serif"), 20);
    painter.setPen(pen);
    painter.setFont(font);
    const NightBuckets night = test::nightOf({0, 1, 2}, {"1", "2", "3"}, 0, 2);
    DrawNight(painter, kClient, NightChart{night, 13000, test::chartFont()});
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.font(), font);
}

} // namespace
} // namespace dormivo
