#pragma once

#include <array>

namespace dormivo {

// The axis-label pane's rows, from its client height: the same 26 rows the
// chart lays out beside it, numbered 0-7 (pillow action), 0-11 (head
// position) and 0-5 (snoring level) from the bottom up.
struct AxisRow {
    int tickY;   // the tick runs from the right edge 8 pixels inwards
    int numberY; // top of the row number, written 16 pixels in from the right
    int number;
};

std::array<AxisRow, 26> axisRows(int clientTop, int clientBottom);

// Where each of the six band captions starts; each reads upwards from there.
struct CaptionPoint {
    int x;
    int y;
};

// On a screen exactly 600 pixels high the lowest band's captions sit 40
// pixels higher.
std::array<CaptionPoint, 6> captionPoints(int screenHeight);

} // namespace dormivo
