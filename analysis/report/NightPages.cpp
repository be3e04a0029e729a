/*
 * Prints single nights as the analysis page charts them. printChosenNight lays a night's chart
 * over the chart client area that a screen of the given size would have. NightPages opens a
 * recording through an AnalysisFlow sized to that same width, and prints the night at a position.
 */
#include "analysis/report/NightPages.h"

#include "charts/DrawNight.h"
#include "charts/NightPage.h"
#include "charts/PrintedPage.h"
#include "layout/ScreenChart.h"
#include "platform/Version.h"
#include "ui/PageFont.h"

namespace dormivo {

namespace {

// The same width printChosenNight takes from chartClientSize for this screen.
int chartWidthOn(QSize screen) {
    return chartClientSize(screen.width(), screen.height()).width;
}

} // namespace

void printChosenNight(QPainter& page, const ChartRequest& night, QSize screen,
                      const ChartCaptions& captions) {
    const ChartSize client = chartClientSize(screen.width(), screen.height());
    const PrintedPage printing{captions, footerTexts(night.texts),
                               QString::fromLatin1(kVersionLine), screen};
    printNightPage(page, {0, 0, client.width, client.height},
                   NightChart{*night.night, night.canvasWidth, pageFont()}, printing);
}

NightPages::NightPages(const StringTable& strings, QSize screen, IndexOptions indexOptions)
    : captions_(loadChartCaptions(strings)), screen_(screen),
      flow_(chartWidthOn(screen), std::move(indexOptions)) {}

bool NightPages::open(const std::string& path) {
    return flow_.load(path);
}

bool NightPages::print(QPainter& page, std::size_t position) {
    const AnalysisView& view = flow_.chooseNight(static_cast<int>(position));
    // Only these three statuses refuse to print; any other status still prints whatever chart the
    // view holds.
    if (view.status == NightStatus::ReadFailed || view.status == NightStatus::RecordingChanged ||
        view.status == NightStatus::NoSuchNight)
        return false;
    printChosenNight(page, view.chart, screen_, captions_);
    return true;
}

} // namespace dormivo
