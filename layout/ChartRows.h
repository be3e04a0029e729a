#pragma once

namespace dormivo {

// Rows of the night chart's three bands: 0..7 the pillow action, 8..19 the
// head position, 20..25 the snoring level; 0 is the time axis, 8 and 20 the
// band separators.
constexpr int kChartRows = 26;
constexpr int kHeadBandRow = 8;
constexpr int kSnoreBandRow = 20;
constexpr int kHeadCells = 12;
// Every canvas lays out the 1200 bucket positions of a full night.
constexpr int kChartPositions = 1200;

// The 26 rows over a client area, as the chart draws them and the axis-label
// pane beside it numbers them. Integer arithmetic that truncates toward zero,
// so both land on the same pixels.
struct ChartRows {
    int referenceY = 0; // the time axis lies 12 pixels above it
    int rowsHeight = 0; // all 26 rows together

    // The line of row `row` (0 is the time axis).
    int rowY(int row) const { return referenceY - (row * rowsHeight) / kChartRows - 12; }
};

ChartRows chartRows(int clientTop, int clientHeight);

// The chart row's height (the upper row of the main window) by screen height.
int chartRowHeight(int screenHeight);

} // namespace dormivo
