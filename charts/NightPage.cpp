/*
 * Prints one night's page by measuring it first and then drawing it. It builds the print mapping
 * from the device's logical pixels per inch and the screen's height, and measures each footer text
 * in that mapping. It then takes how far the chart copy and the footer reach, and shrinks the
 * mapping to fit the device before DrawNight runs. The measuring and the drawing use one
 * ChartGeometry and one FooterAdjust, so the extent is taken from the same footer positions
 * footerLayout gives.
 */
#include "charts/NightPage.h"

#include "charts/ChartFonts.h"
#include "charts/DrawNight.h"
#include "charts/PageLayout.h"
#include "charts/PrintedPage.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace dormivo {

namespace {

// The footer's texts as the page writes them, in logical units: as wide as
// their fonts make them across, and as high as drawTextAt keeps the glyphs'
// shape on units `stretch` times as tall as wide.
std::array<TextSize, kFooterLines> footerTextSizes(const QPaintDevice& device,
                                                   const ChartGeometry& geometry,
                                                   const FooterAdjust& adjust,
                                                   const NightChart& chart,
                                                   const PrintedPage& printing, double stretch) {
    const ChartFonts fonts(chart.pageLogFont);
    // The metrics are made for the page's device rather than the screen, so the sizes follow the
    // device's logical resolution.
    const QFontMetrics base(fonts.base, &device);
    const QFontMetrics footer(fonts.footer, &device);
    std::array<TextSize, kFooterLines> sizes{};
    const auto lines = footerLayout(geometry, adjust);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QFontMetrics& metrics = lines[i].emphasised ? footer : base;
        // The width is the plain advance. The height is scaled by the same across-to-down ratio
        // that drawTextAt applies vertically to text that is not upward.
        sizes[i] = {metrics.horizontalAdvance(footerLineText(printing, lines[i].text)),
                    static_cast<int>(std::ceil(metrics.height() * stretch))};
    }
    return sizes;
}

} // namespace

void printNightPage(QPainter& page, const ChartRect& client, const NightChart& chart,
                    const PrintedPage& printing) {
    const QPaintDevice& device = *page.device();
    const PageMapping mapping =
        pageMapping(device.logicalDpiX(), device.logicalDpiY(), printing.screen.height());
    // This is device pixels per unit across divided by device pixels per unit down. Take 600 dpi
    // and a 768 pixel high screen: 69642/13000 ≈ 5.36 across against 5943/768 ≈ 7.74 down, which
    // gives about 0.69. The max(1, …) guards a zero screen height.
    const double stretch = (double(mapping.viewportWidth) / mapping.windowWidth) /
                           (double(mapping.viewportHeight) / std::max(1, mapping.windowHeight));
    const ChartGeometry geometry(client, chart.canvasWidth);
    const FooterAdjust adjust = footerAdjust(printing.screen.width(), printing.screen.height());
    const PageExtent extent = pageExtent(
        geometry, adjust, footerTextSizes(device, geometry, adjust, chart, printing, stretch));
    // The page is measured in the unshrunk mapping, and only the viewport shrinks, so the logical
    // layout stays the same either way.
    const PageMapping fitted = fitPageMapping(mapping, extent, device.width(), device.height());
    // Saving here means the caller gets its window and viewport back after the page is drawn.
    page.save();
    page.setWindow(0, 0, fitted.windowWidth, fitted.windowHeight);
    page.setViewport(0, 0, fitted.viewportWidth, fitted.viewportHeight);
    DrawNight(page, client, chart, &printing);
    page.restore();
}

} // namespace dormivo
