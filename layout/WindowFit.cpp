/*
 * Places a window's inside on a screen area: it clamps the size so the framed window fits, then
 * centres the window.
 */
#include "layout/WindowFit.h"

#include <algorithm>

namespace dormivo {

QRect fitWindow(QSize inside, const QMargins& frame, const QRect& available) {
    // A frame wider than the free area leaves a width of 0, not a negative one.
    const int width = std::clamp(inside.width(), 0,
                                 std::max(0, available.width() - frame.left() - frame.right()));
    const int height = std::clamp(inside.height(), 0,
                                  std::max(0, available.height() - frame.top() - frame.bottom()));
    const int outerWidth = width + frame.left() + frame.right();
    const int outerHeight = height + frame.top() + frame.bottom();
    // When 1362 of 1366 pixels are used, the window starts 2 pixels in; an oversized frame stays
    // at the area's corner.
    const QRect window(available.left() + std::max(0, available.width() - outerWidth) / 2,
                       available.top() + std::max(0, available.height() - outerHeight) / 2,
                       outerWidth, outerHeight);
    return {window.left() + frame.left(), window.top() + frame.top(), width, height};
}

} // namespace dormivo
