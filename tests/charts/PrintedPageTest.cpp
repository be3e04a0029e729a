#include "charts/PrintedPage.h"
#include "charts/ChartCaptions.h"
#include "charts/ChartStyle.h"
#include "charts/DrawNight.h"
#include "charts/PageLayout.h"
#include "layout/CanvasRule.h"
#include "platform/StringTable.h"
#include "tests/charts/ChartNights.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace dormivo {
namespace {

constexpr int kWidth = 1270;
constexpr int kHeight = 560;
const ChartRect kClient{0, 0, kWidth, kHeight};

bool isCurve(QRgb pixel) {
    return pixel == chartColour::kSnore || pixel == chartColour::kHead ||
           pixel == chartColour::kAction;
}

bool isInk(QRgb pixel) {
    return qGray(pixel) < 160;
}

// Columns [from, to) of the page's rows [0, height) holding a curve's colour.
int curvePixels(const QImage& page, int from, int to, int height = kHeight) {
    int found = 0;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < height; ++y)
            found += isCurve(page.pixel(x, y));
    return found;
}

int inkPixels(const QImage& page, QRect area) {
    int found = 0;
    for (int x = area.left(); x <= area.right(); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y)
            found += isInk(page.pixel(x, y));
    return found;
}

// The page is drawn unscaled here, one logical unit a pixel: the mapping is
// the printer's business (NightPage).
QImage printed(const NightBuckets& night, int canvasWidth) {
    QImage page(1400, 700, QImage::Format_RGB32);
    page.fill(chartColour::kBackground);
    const StringTable strings;
    PrintedPage printing{
        loadChartCaptions(strings),
        {"[2013-05-07 22:00:00]", "[22:10:00]    20", "[23:45:00]    210", "360s", "540s", "33%"},
        "Dormivo version test",
        QSize(1366, 768)};
    QPainter painter(&page);
    DrawNight(painter, kClient, NightChart{night, canvasWidth, test::chartFont()}, &printing);
    return page;
}

// Snoring, head and action all night long.
NightBuckets busyNight(int rangeStart, int rangeEnd) {
    return test::nightOf(std::vector<int>(1200, 3), std::vector<std::string>(1200, "fff"),
                         rangeStart, rangeEnd, std::vector<int>(1200, 2));
}

TEST(PrintedPage, ShowsOnlyTheRangeWithItsStartMarkerEightPixelsIn) {
    struct Case {
        const char* name;
        int canvasWidth;
    };
    // The whole-night view, and the range spread over the view.
    for (const Case c :
         {Case{"whole night", kWidth - 2}, Case{"zoomed", *rangeCanvasWidth(kWidth, 300, 600)}}) {
        SCOPED_TRACE(c.name);
        const QImage page = printed(busyNight(300, 600), c.canvasWidth);
        const ChartGeometry g(kClient, c.canvasWidth);
        // The bitmap starts at the range start's canvas position and is
        // copied from its column 12 to the page's column 40.
        const int shift = kPageChartX - kPrintCopyColumn - rangeScrollX(c.canvasWidth, 300);
        const int start = g.marker(300).x + shift;
        const int end = g.marker(600).x + shift;
        EXPECT_EQ(start, kPageChartX + 8);
        int marker = 0;
        for (int y = 0; y < kHeight; ++y)
            marker += page.pixel(start, y) == chartColour::kMarker;
        EXPECT_GT(marker, kHeight / 2) << "the start marker is on paper";
        EXPECT_EQ(curvePixels(page, kPageChartX, start - 1), 0) << "left of the start marker";
        // Counter i draws bucket i - 1 at x(i) and the segment on to x(i + 1):
        // the range's last segment reaches one position past the end marker.
        const int lastSegmentEnd = g.x(601) + shift;
        EXPECT_EQ(curvePixels(page, lastSegmentEnd + 2, kPageChartX + kWidth - kPrintCopyColumn), 0)
            << "right of the end marker";
        EXPECT_GT(curvePixels(page, start + 2, end - 2), 1000) << "the range itself";
    }
}

TEST(PrintedPage, PutsRowNumbersAndTitlesInTheMarginAndTheFooterBelow) {
    const QImage page = printed(busyNight(0, 1199), kWidth - 2);
    const ChartGeometry g(kClient, kWidth - 2);
    EXPECT_GT(inkPixels(page, QRect(0, 0, kPageChartX, kHeight)), 300);
    // A row number beside row 1, a title beside the snoring band.
    EXPECT_GT(inkPixels(page, QRect(pageRowNumberX(g), g.rowY(1) - 6, 12, 10)), 5);
    EXPECT_GT(inkPixels(page, QRect(2, g.rowY(25), 16, g.rowY(21) - g.rowY(25))), 20);
    EXPECT_GT(inkPixels(page, QRect(0, g.referenceY() + 28, kWidth, 60)), 300);
}

TEST(PrintedPage, EndBeforeStartCarriesTheFooterOnly) {
    const QImage page = printed(busyNight(600, 300), kWidth - 2);
    const ChartGeometry g(kClient, kWidth - 2);
    EXPECT_EQ(inkPixels(page, QRect(0, 0, kWidth + kPageChartX, kHeight)), 0);
    EXPECT_EQ(curvePixels(page, 0, page.width(), page.height()), 0);
    EXPECT_GT(inkPixels(page, QRect(0, g.referenceY() + 28, kWidth, 60)), 300);
}

} // namespace
} // namespace dormivo
