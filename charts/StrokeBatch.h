#pragma once

#include <QLine>
#include <QRect>

#include <array>
#include <vector>

class QPainter;

namespace dormivo {

// The segments of one curve, gathered for one drawLines call. A level held
// from bucket to bucket continues the previous horizontal segment instead of
// starting a new one: the same pixels, drawn in one line.
class CurveBatch {
public:
    void add(QPoint from, QPoint to);
    const std::vector<QLine>& lines() const { return lines_; }

private:
    std::vector<QLine> lines_;
};

// The head band's strokes: a stroke 2 pixels wide at x, covering cells
// first .. last from top to bottom (rows inclusive). Strokes of the same
// cells that touch or overlap their left neighbour grow it into one
// rectangle, so a whole night of a still sleeper fills a handful of
// rectangles rather than thousands of thin ones.
class CellStrokes {
public:
    CellStrokes();

    void add(int x, int firstCell, int lastCell, int top, int bottom);
    const std::vector<QRect>& rects() const { return rects_; }

private:
    static constexpr int kCells = 12;
    std::vector<QRect> rects_;
    // The rectangle still growing for each run of cells, or -1.
    std::array<std::array<int, kCells>, kCells> open_;
};

} // namespace dormivo
