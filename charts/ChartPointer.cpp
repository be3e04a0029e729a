#include "charts/ChartPointer.h"

#include "charts/ChartGeometry.h"

#include <algorithm>
#include <cstdint>

namespace dormivo {

namespace {

constexpr int kMargin = 20;

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

} // namespace

// Counter i is drawn at 20 + floor(i * S / 1200); the pointer is on the last
// counter whose x does not lie right of it, so every drawn x maps back to its
// own counter even where neighbouring counters share a pixel.
PointerBucket pointerBucket(int viewX, int scrollX, int canvasWidth) {
    const std::int64_t span = canvasWidth - 2 * kMargin;
    if (span <= 0)
        return {};
    const std::int64_t along = std::int64_t{viewX} + scrollX - kMargin;
    const std::int64_t counter = floorDiv((along + 1) * kChartPositions - 1, span);
    const bool onPlot = counter >= 1 && counter <= kChartPositions;
    const auto clamped = std::clamp<std::int64_t>(counter, 1, kChartPositions);
    return {static_cast<int>(clamped) - 1, onPlot};
}

} // namespace dormivo
