#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace dormivo {

// Where a window's inside goes on a screen: the wanted size (a size class)
// where the window, its frame and title bar included, fits the area the
// desktop leaves free; otherwise as much of it as fits. The whole window is
// centred in that area. `frame` is what the window manager adds around the
// inside; the result is the inside's rectangle in screen coordinates.
QRect fitWindow(QSize inside, const QMargins& frame, const QRect& available);

} // namespace dormivo
