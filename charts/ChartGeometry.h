#pragma once

#include "layout/ChartRect.h"
#include "layout/ChartRows.h"

#include <cstdint>
#include <optional>

namespace dormivo {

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
    int referenceY() const { return rows_.referenceY; }
    int axisY() const { return rows_.referenceY - 12; }
    // Height of all 26 rows together, and of one value step.
    int rowsHeight() const { return rows_.rowsHeight; }
    int step() const { return b_; }
    // The plot span over which the 1200 positions spread.
    int span() const { return s_; }
    // The grey separator between the chart and the space below it.
    int separatorY() const { return ((ch_ - 4) * 28) / 29; }

    int rowY(int row) const { return rows_.rowY(row); }
    // Drawing counter i is plotted here (bucket k at x(k + 1)).
    int x(int counter) const;
    // Left edge of the time label of counter i.
    int labelX(int counter) const;
    // Baselines of the three bands.
    int snoreBaseY() const { return rowY(kSnoreBandRow); }
    int headBaseY() const { return rowY(kHeadBandRow); }
    int actionBaseY() const { return rowY(0); }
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
    ChartRows rows_;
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
