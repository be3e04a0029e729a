/*
 * Lays out the axis-label pane against the chart's rows. axisRows places a tick and a number on
 * each of the 26 rows of chartRows and numbers the rows within each band. captionPoints then pulls
 * the band captions inside their bands using those ticks.
 */
#include "layout/AxisPaneGeometry.h"

#include "layout/ChartRows.h"

#include <algorithm>

namespace dormivo {

std::array<AxisRow, 26> axisRows(const ChartClient& chart) {
    const ChartRows rows = chartRows(0, chart.height);
    std::array<AxisRow, 26> axis{};
    int number = 0;
    for (int i = 0; i < kChartRows; ++i) {
        // Numbering starts again at 0 at the first row of the head band and of the snore band.
        if (i == kHeadBandRow || i == kSnoreBandRow)
            number = 0;
        const int y = chart.top + rows.rowY(i);
        // The number's top sits 6 pixels above the row's tick.
        axis[static_cast<std::size_t>(i)] = {y, y - 6, number++};
    }
    return axis;
}

std::array<CaptionPoint, 6> captionPoints(int screenHeight, const std::array<AxisRow, 26>& rows,
                                          const std::array<int, 6>& lengths) {
    const int d = screenHeight == 600 ? -40 : 0;
    std::array<CaptionPoint, 6> points{
        {{20, 105}, {36, 99}, {20, 245}, {36, 257}, {20, 450 + d}, {36, 452 + d}}};
    // The band of each pair of captions, by its top and bottom row: snoring
    // level, head position, pillow action.
    constexpr std::array<std::pair<int, int>, 3> kBands{
        {{kChartRows - 1, kSnoreBandRow}, {kSnoreBandRow, kHeadBandRow}, {kHeadBandRow, 0}}};
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Captions come in pairs, so i/2 picks the band.
        const auto [topRow, bottomRow] = kBands[i / 2];
        const int top = rows[static_cast<std::size_t>(topRow)].tickY;
        const int bottom = rows[static_cast<std::size_t>(bottomRow)].tickY;
        // The caption is pushed down far enough to reach no higher than the band's top tick, then
        // held above the bottom tick. min comes last, so the bottom wins in a short band: with top
        // 100, length 80, y 105 and bottom 150, the result is 150.
        points[i].y = std::min(std::max(points[i].y, top + lengths[i]), bottom);
    }
    return points;
}

} // namespace dormivo
