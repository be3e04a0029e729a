#pragma once

#include <array>

namespace dormivo {

// The chart's drawing area beside the axis-label pane, in the pane's own
// coordinates: the pane numbers the rows the chart draws there.
struct ChartClient {
    int top = 0;
    int height = 0;
};

// The axis-label pane's rows: the same 26 rows the chart lays out over its
// drawing area, numbered 0-7 (pillow action), 0-11 (head position) and 0-5
// (snoring level) from the bottom up.
struct AxisRow {
    int tickY;   // the tick runs from the right edge 8 pixels inwards
    int numberY; // top of the row number, written 16 pixels in from the right
    int number;
};

std::array<AxisRow, 26> axisRows(const ChartClient& chart);

// Where each of the six band captions starts; each reads upwards from there.
struct CaptionPoint {
    int x;
    int y;
};

// The captions' places as the pane was drawn for its screens (on a screen
// exactly 600 pixels high the lowest band's captions sit 40 pixels higher),
// each moved as little as needed to lie whole within its band's rows, the
// text's length (`lengths`, in pixels, in caption order) upwards from its
// point. A band shorter than its caption keeps the caption's start on the
// band's lowest row.
std::array<CaptionPoint, 6> captionPoints(int screenHeight, const std::array<AxisRow, 26>& rows,
                                          const std::array<int, 6>& lengths);

} // namespace dormivo
