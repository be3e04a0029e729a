/*
 * Turns the chosen range into a canvas width and a scroll position. The whole night spans the
 * client width less 2. A range spreads all kChartPositions over the client width less 40 margin
 * pixels, so that only the range fills the view.
 */
#include "layout/CanvasRule.h"

#include "layout/ChartRows.h"

#include <algorithm>
#include <cstdint>

namespace dormivo {

namespace {

constexpr int kMargins = 40;

} // namespace

int wholeNightCanvasWidth(int clientWidth) {
    return clientWidth - 2;
}

std::optional<int> rangeCanvasWidth(int clientWidth, int rangeStart, int rangeEnd) {
    const int d = rangeEnd - rangeStart;
    // An empty range gives no width, and placeCanvas then keeps the width it was given.
    if (d == 0)
        return std::nullopt;
    // 64-bit arithmetic keeps the product from overflowing. On a 1040 wide client, a range
    // covering half the positions gives a span of 2000 and a width of 2040.
    const std::int64_t span = std::int64_t{clientWidth - kMargins} * kChartPositions / d;
    return static_cast<int>(span + kMargins);
}

int rangeScrollX(int canvasWidth, int rangeStart) {
    // This is the pixel where rangeStart falls on the canvas. On that 2040 wide canvas, a start
    // halfway through the positions lands at 1000.
    return static_cast<int>(std::int64_t{rangeStart} * (canvasWidth - kMargins) / kChartPositions);
}

int scrollExtent(int canvasWidth) {
    return std::max(0, canvasWidth);
}

int clampedScrollX(int scrollX, int canvasWidth, int clientWidth) {
    // This is the farthest scroll that still leaves the view on the canvas. A canvas narrower than
    // the client gives 0.
    const int last = std::max(0, scrollExtent(canvasWidth) - clientWidth);
    return std::clamp(scrollX, 0, last);
}

CanvasPlacement placeCanvas(int canvasWidth, int clientWidth, int rangeStart, int rangeEnd,
                            bool fullWidth, bool scrollToRange) {
    CanvasPlacement placement{canvasWidth, std::nullopt};
    // fullWidth takes precedence over the range, and the scroll is worked out on whichever width
    // was chosen. placeCanvas does not clamp the result.
    if (fullWidth)
        placement.canvasWidth = wholeNightCanvasWidth(clientWidth);
    else if (const auto zoomed = rangeCanvasWidth(clientWidth, rangeStart, rangeEnd))
        placement.canvasWidth = *zoomed;
    if (scrollToRange)
        placement.scrollX = rangeScrollX(placement.canvasWidth, rangeStart);
    return placement;
}

} // namespace dormivo
