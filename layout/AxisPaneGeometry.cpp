#include "layout/AxisPaneGeometry.h"

#include "layout/ChartRows.h"

namespace dormivo {

namespace {

// The chart beside the pane loses this much of its height to its horizontal
// scroll bar.
constexpr int kChartScrollBar = 18;

} // namespace

std::array<AxisRow, 26> axisRows(int clientTop, int clientBottom) {
    const ChartRows chart = chartRows(clientTop, clientBottom - clientTop - kChartScrollBar);
    std::array<AxisRow, 26> rows{};
    int number = 0;
    for (int i = 0; i < kChartRows; ++i) {
        if (i == kHeadBandRow || i == kSnoreBandRow)
            number = 0;
        const int y = chart.rowY(i);
        rows[static_cast<std::size_t>(i)] = {y, y - 6, number++};
    }
    return rows;
}

std::array<CaptionPoint, 6> captionPoints(int screenHeight) {
    const int d = screenHeight == 600 ? -40 : 0;
    return {{{20, 105}, {36, 99}, {20, 245}, {36, 257}, {20, 450 + d}, {36, 452 + d}}};
}

} // namespace dormivo
