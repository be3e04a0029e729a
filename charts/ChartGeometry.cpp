/*
 * Maps counters, buckets and ranges to chart pixels across a span of the canvas minus two 20-pixel
 * margins, and picks the zoom that spaces the time labels.
 */
#include "charts/ChartGeometry.h"

#include <cstdint>

namespace dormivo {

namespace {

int truncated(float value) {
    return static_cast<int>(value);
}

} // namespace

ChartGeometry::ChartGeometry(const ChartRect& client, int canvasWidth)
    : client_(client), canvasWidth_(canvasWidth), ch_(client.height()),
      rows_(chartRows(client.top, ch_)), b_(rows_.rowsHeight / kChartRows), s_(canvasWidth - 40) {}

// Zoomed canvases reach millions of pixels, so the product needs 64 bits.
int ChartGeometry::x(int counter) const {
    return client_.left + 20 + static_cast<int>(std::int64_t{counter} * s_ / kChartPositions);
}

int ChartGeometry::labelX(int counter) const {
    return client_.left + 8 + static_cast<int>(std::int64_t{counter} * s_ / kChartPositions);
}

ChartGeometry::Marker ChartGeometry::marker(int bucket) const {
    // For bucket 300 with s_ = 1200, the line falls at left + 320, with arrow ends at left + 312
    // and left + 328.
    const float along = static_cast<float>(bucket) * static_cast<float>(s_) / 1200.0f;
    const float at = along + static_cast<float>(client_.left + 20);
    return {truncated(at), truncated(at - 8.0f), truncated(at + 8.0f)};
}

std::optional<int> zoomFactor(int rangeStart, int rangeEnd, int canvasWidth, int clientWidth) {
    const float d = static_cast<float>(rangeEnd) - static_cast<float>(rangeStart);
    if (d < 0)
        return std::nullopt;
    if (d == 0)
        return 1;
    // A range of 100..400 gives d = 300 and factor 4; a 100-bucket range gives 12, which is above
    // 10, so the result is 1.
    const int factor = truncated(1200.0f / d);
    if (canvasWidth == clientWidth - 2 || factor > 10 || factor < 1)
        return 1;
    return factor;
}

int labelStep(int zoomFactor) {
    // Zoom 4 puts a label on every 15th position; zoom 1 on every 60th.
    return 60 / zoomFactor;
}

} // namespace dormivo
