/*
 * Checks that CurveBatch and CellStrokes merge strokes into fewer lines or rectangles while
 * painting exactly the pixels the unmerged strokes paint. Both versions are drawn into white
 * images and the images are compared.
 */
#include "charts/StrokeBatch.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <vector>

namespace dormivo {
namespace {

QImage blank() {
    QImage image(200, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawWithPen(QImage& image, const std::vector<QLine>& lines) {
    QPainter painter(&image);
    QPen pen(Qt::blue);
    pen.setWidth(2);
    painter.setPen(pen);
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void fill(QImage& image, const std::vector<QRect>& rects) {
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::green);
    painter.drawRects(rects.data(), static_cast<int>(rects.size()));
}

TEST(CurveBatch, HeldLevelsJoinIntoOneLineWithTheSamePixels) {
    // x every 1 to 3 pixels; levels held, rising, held, falling.
    const int xs[] = {10, 12, 13, 16, 17, 19, 22, 23, 25, 27};
    const int ys[] = {50, 50, 50, 40, 40, 40, 60, 60, 60, 50};
    CurveBatch batch;
    std::vector<QLine> single;
    for (int k = 0; k + 1 < 10; ++k) {
        batch.add({xs[k], ys[k]}, {xs[k + 1], ys[k + 1]});
        single.emplace_back(xs[k], ys[k], xs[k + 1], ys[k + 1]);
    }
    // Nine segments become six lines: each run of a held level (10..13, 16..19, 22..25) joins into
    // one, while the three level changes stay single.
    EXPECT_EQ(batch.lines().size(), 6u);
    QImage joined = blank();
    QImage apart = blank();
    drawWithPen(joined, batch.lines());
    drawWithPen(apart, single);
    EXPECT_EQ(joined, apart);
}

TEST(CellStrokes, TouchingStrokesOfTheSameCellsGrowWithTheSamePixels) {
    struct Stroke {
        int x, first, last;
    };
    // Neighbours 1 or 2 pixels apart merge; 3 apart, or other cells, do not.
    const Stroke strokes[] = {{10, 0, 11}, {11, 0, 11}, {13, 0, 11}, {16, 0, 11},
                              {17, 0, 2},  {18, 4, 4},  {19, 0, 2},  {40, 3, 5}};
    CellStrokes batch;
    std::vector<QRect> single;
    const int step = 8;
    for (const auto& s : strokes) {
        // Cells grow upward from 110 in steps of 8, so cells 0..11 span y 14..110.
        const int top = 110 - s.last * step - step;
        const int bottom = 110 - s.first * step;
        batch.add(s.x, s.first, s.last, top, bottom);
        // Drawn alone, a stroke covers x - 1 .. x, so strokes 1 or 2 apart touch and a joined
        // rectangle adds no pixel.
        single.push_back(QRect(QPoint(s.x - 1, top), QPoint(s.x, bottom)));
    }
    // Eight strokes become five. 10, 11 and 13 join; 16 stays apart, 3 from 13; 17 and 19 join
    // across 18, whose cells differ; 18 and 40 stand alone.
    EXPECT_EQ(batch.rects().size(), 5u);
    QImage grown = blank();
    QImage apart = blank();
    fill(grown, batch.rects());
    fill(apart, single);
    EXPECT_EQ(grown, apart);
}

} // namespace
} // namespace dormivo
