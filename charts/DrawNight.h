#pragma once

#include "analysis/NightBuckets.h"
#include "charts/ChartGeometry.h"

#include <QFont>

class QPainter;

namespace dormivo {

struct PrintedPage;

// What the chart draws: one night's series with its chosen range, laid out
// over a canvas of canvasWidth pixels, in fonts derived from the page's font.
struct NightChart {
    const NightBuckets& night;
    int canvasWidth = 0;
    QFont pageLogFont;
};

// Draws the night's chart for the client rectangle `client` in the painter's
// logical coordinates (a scrolled view translates the painter first). The
// painter's pen, brush and font are as before when it returns.
//
// With `printing`, the painter is a page in the print mapping (see
// NightPage.h): the chart, restricted to the range, is drawn off screen and
// copied onto the page, with the footer, the row numbers and the band
// titles around it.
void DrawNight(QPainter& painter, const ChartRect& client, const NightChart& chart,
               const PrintedPage* printing = nullptr);

} // namespace dormivo
