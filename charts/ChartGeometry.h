#pragma once

#include <cstdint>
#include <optional>

namespace dormivo {

// The chart's client rectangle in logical pixels (left, top, right, bottom).
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// Rows of the three bands: 0..7 the pillow action, 8..19 the head position,
// 20..25 the snoring level; 0 is the time axis, 8 and 20 the band separators.
constexpr int kChartRows = 26;
constexpr int kHeadBandRow = 8;
constexpr int kSnoreBandRow = 20;
constexpr int kHeadCells = 12;
// Every canvas lays out the 1200 bucket positions of a full night.
constexpr int kChartPositions = 1200;

// Where everything of the chart lies, from the client rectangle and the
// canvas width. Integer arithmetic that truncates toward zero, as the
// drawing's pixels must land where the axis-label pane expects its rows.
class ChartGeometry {
public:
    ChartGeometry(const ChartRect& client, int canvasWidth);

    const ChartRect& client() const { return client_; }
    int canvasWidth() const { return canvasWidth_; }
    int clientHeight() const { return ch_; }
    // The reference line; the time axis lies 12 pixels above it.
    int referenceY() const { return u_; }
    int axisY() const { return u_ - 12; }
    // Height of all 26 rows together, and of one value step.
    int rowsHeight() const { return h_; }
    int step() const { return b_; }
    // The plot span over which the 1200 positions spread.
    int span() const { return s_; }
    // The grey separator between the chart and the space below it.
    int separatorY() const { return ((ch_ - 4) * 28) / 29; }

    int rowY(int row) const;
    // Drawing counter i is plotted here (bucket k at x(k + 1)).
    int x(int counter) const;
    // Left edge of the time label of counter i.
    int labelX(int counter) const;
    // Baselines of the three bands.
    int snoreBaseY() const { return u_ - (kSnoreBandRow * h_) / 26 - 12; }
    int headBaseY() const { return u_ - 12 - (kHeadBandRow * h_) / 26; }
    int actionBaseY() const { return u_ - 12; }
    // x of the axis tick k = 1 .. 10.
    int axisTickX(int k) const { return client_.left + 20 + (k * s_) / 10; }

    // A range marker: the line's x and the ends of its two arrow strokes,
    // each worked out in single precision and truncated toward zero.
    struct Marker {
        int x = 0;
        int leftX = 0;
        int rightX = 0;
    };
    Marker marker(int bucket) const;

private:
    ChartRect client_;
    int canvasWidth_ = 0;
    int ch_ = 0;
    int u_ = 0;
    int h_ = 0;
    int b_ = 0;
    int s_ = 0;
};

// The zoom factor of a drawing: nothing when the range runs backwards (the
// chart then stops after its axes); 1 for an empty range, for the whole-night
// canvas (client width - 2) and when 1200 / d exceeds 10; otherwise 1200 / d.
std::optional<int> zoomFactor(int rangeStart, int rangeEnd, int canvasWidth, int clientWidth);

// Every labelStep-th position carries a time label and a grid line.
int labelStep(int zoomFactor);

} // namespace dormivo
