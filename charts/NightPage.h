#pragma once

#include "charts/ChartGeometry.h"

class QPainter;

namespace dormivo {

struct NightChart;
struct PrintedPage;

// Prints the night's page on a painter that is active on a printer or a PDF
// (one page): sets the page mapping from the device's pixels per inch and
// the screen's height, shrunk where the page would not fit the printable
// area of the paper, then draws the chart of the view's client rectangle
// with its printing differences.
void printNightPage(QPainter& page, const ChartRect& client, const NightChart& chart,
                    const PrintedPage& printing);

} // namespace dormivo
