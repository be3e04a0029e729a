/*
 * Merges chart strokes as they are added, so the painter gets few shapes. Horizontal curve
 * segments join when one ends where the next begins, and head-band strokes of the same cells grow
 * a rectangle to the right.
 */
#include "charts/StrokeBatch.h"

namespace dormivo {

void CurveBatch::add(QPoint from, QPoint to) {
    if (!lines_.empty() && from.y() == to.y()) {
        QLine& last = lines_.back();
        // Segments join only when both are level at one y and the new one starts at the last one's
        // end. (0,5)-(3,5) followed by (3,5)-(6,5) becomes (0,5)-(6,5).
        if (last.y1() == last.y2() && last.y2() == from.y() && last.p2() == from) {
            last.setP2(to);
            return;
        }
    }
    lines_.emplace_back(from, to);
}

CellStrokes::CellStrokes() {
    for (auto& row : open_)
        row.fill(-1);
}

void CellStrokes::add(int x, int firstCell, int lastCell, int top, int bottom) {
    // firstCell and lastCell index open_ directly, so both must be in 0..kCells-1.
    int& open = open_[firstCell][lastCell];
    if (open >= 0) {
        QRect& grown = rects_[static_cast<std::size_t>(open)];
        // The new stroke covers x-1..x. With the rectangle's right edge at 10, x = 12 grows it to
        // 12, while x = 13 leaves a gap and starts a new rectangle. A grown rectangle keeps the
        // top and bottom of its first stroke.
        if (x - 1 <= grown.right() + 1) {
            grown.setRight(x);
            return;
        }
    }
    open = static_cast<int>(rects_.size());
    // Pointing open at the new rectangle ends the growth of the older one for the same cells.
    rects_.push_back(QRect(QPoint(x - 1, top), QPoint(x, bottom)));
}

} // namespace dormivo
