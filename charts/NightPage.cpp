#include "charts/NightPage.h"

#include "charts/DrawNight.h"
#include "charts/PageLayout.h"
#include "charts/PrintedPage.h"

#include <QPaintDevice>
#include <QPainter>

namespace dormivo {

void printNightPage(QPainter& page, const ChartRect& client, const NightChart& chart,
                    const PrintedPage& printing) {
    const QPaintDevice* device = page.device();
    const PageMapping mapping =
        pageMapping(device->logicalDpiX(), device->logicalDpiY(), printing.screen.height());
    page.save();
    page.setWindow(0, 0, mapping.windowWidth, mapping.windowHeight);
    page.setViewport(0, 0, mapping.viewportWidth, mapping.viewportHeight);
    DrawNight(page, client, chart, &printing);
    page.restore();
}

} // namespace dormivo
