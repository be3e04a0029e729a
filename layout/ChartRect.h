#pragma once

namespace dormivo {

// A chart's rectangle in logical pixels, right and bottom edges excluded.
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

} // namespace dormivo
