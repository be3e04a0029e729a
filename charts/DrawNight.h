#pragma once

#include "ChartGeometry.h"
#include "NightBuckets.h"
#include "NightMarks.h"

#include <QFont>

class QPainter;

namespace dormivo {

// What the chart draws: one night's series with its chosen range, laid out
// over a canvas of canvasWidth pixels, in fonts derived from the page's font.
struct NightChart {
    const NightBuckets& night;
    int canvasWidth = 0;
    QFont pageLogFont;
};

// Draws the night's chart for the client rectangle `client` in the painter's
// logical coordinates (a scrolled view translates the painter first). The
// painter's pen, brush and font are as before when it returns. Returns the
// counters of the first and last drawn bucket with the head on the pillow
// (0 when none).
NightMarks DrawNight(QPainter& painter, const ChartRect& client, const NightChart& chart);

} // namespace dormivo
