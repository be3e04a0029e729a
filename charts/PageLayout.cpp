/*
 * Lays out the printed page in its logical units, relative to the chart's client rectangle. It
 * covers the window and viewport mapping, the shrink that makes it fit, the footer shifts for a
 * few screen sizes, and where the footer lines, band titles and row numbers go. footerLayout is
 * the one source of footer positions: pageExtent walks the same list with measured text sizes, and
 * fitPageMapping turns that extent into a smaller viewport.
 */
#include "charts/PageLayout.h"

#include <algorithm>

namespace dormivo {

PageMapping pageMapping(int dotsPerInchX, int dotsPerInchY, int screenHeight) {
    // Integer division cuts the results. At 600 dpi the viewport is 600*13000/112 = 69642 pixels
    // across for 13000 units, and 600*1268/128 = 5943 pixels down.
    return {13000, screenHeight, dotsPerInchX * 13000 / 112, dotsPerInchY * 1268 / 128};
}

PageMapping fitPageMapping(const PageMapping& mapping, const PageExtent& extent, int printableWidth,
                           int printableHeight) {
    // Starting at 1 means the mapping can only shrink, never grow. Take extent.right 14000 over
    // 13000 units on a 69642 pixel viewport: that needs about 75000 device pixels, so 66000
    // printable pixels give a scale of about 0.88.
    double scale = 1.0;
    // Device pixels the extent takes: extent * viewport / window.
    if (extent.right > 0 && mapping.viewportWidth > 0)
        scale = std::min(scale, double(printableWidth) * mapping.windowWidth /
                                    (double(mapping.viewportWidth) * extent.right));
    if (extent.bottom > 0 && mapping.viewportHeight > 0)
        scale = std::min(scale, double(printableHeight) * mapping.windowHeight /
                                    (double(mapping.viewportHeight) * extent.bottom));
    PageMapping fitted = mapping;
    // Both sides take the one smaller scale, which keeps the proportions. The max(1, …) keeps a
    // tiny scale from leaving an empty viewport.
    fitted.viewportWidth = std::max(1, static_cast<int>(mapping.viewportWidth * scale));
    fitted.viewportHeight = std::max(1, static_cast<int>(mapping.viewportHeight * scale));
    return fitted;
}

FooterAdjust footerAdjust(int screenWidth, int screenHeight) {
    FooterAdjust adjust;
    // Widths 1024 to 1279, and exactly 1280x720, get the four column shifts. Only 1280x720 and
    // 1024x768 also move the effectiveness caption, so 1280x800 gets no shift at all.
    const bool narrow = (screenWidth >= 1024 && screenWidth <= 1279) ||
                        (screenWidth == 1280 && screenHeight == 720);
    if (narrow) {
        adjust.a1 = 18;
        adjust.a2 = 26;
        adjust.a3 = -2;
        adjust.a4 = 52;
    }
    if ((screenWidth == 1280 && screenHeight == 720) ||
        (screenWidth == 1024 && screenHeight == 768))
        adjust.a5 = 26;
    return adjust;
}

std::array<FooterLine, kFooterLines> footerLayout(const ChartGeometry& geometry,
                                                  const FooterAdjust& adjust) {
    const int l = geometry.client().left;
    const int w = geometry.client().width();
    const int u = geometry.referenceY();
    // The columns are fractions of the client width. With left 0, width 1000 and no adjust: Start
    // sits at 195, End at 308, the totals captions at 400 and their values at 644. a3 is
    // subtracted, so its -2 moves End 2 units right.
    const int nightX = l - adjust.a1 + 25;
    const int startX = l + w / 5 + adjust.a2 - 5;
    const int endX = l + (3 * w) / 10 - adjust.a3 + 8;
    const int totalsX = l + (2 * w) / 5;
    const int valuesX = l + (3 * w) / 5 + 44;
    return {{
        {FooterText::NightCaption, nightX, u + 30},
        {FooterText::Night, nightX, u + 45},
        {FooterText::StartCaption, startX, u + 30},
        {FooterText::Start, startX, u + 45},
        {FooterText::EndCaption, endX, u + 30},
        {FooterText::End, endX, u + 45},
        {FooterText::TasCaption, totalsX, u + 30},
        {FooterText::Tas, valuesX, u + 30},
        {FooterText::TpaCaption, totalsX, u + 45},
        {FooterText::Tpa, valuesX, u + 45},
        {FooterText::ErCaption, l + (7 * w) / 10 + adjust.a5 - 16, u + 30, true},
        {FooterText::Er, l + (9 * w) / 10 + adjust.a4 - 30, u + 28, true},
        {FooterText::Version, l + 20, u + 68},
    }};
}

PageExtent pageExtent(const ChartGeometry& geometry, const FooterAdjust& adjust,
                      const std::array<TextSize, kFooterLines>& texts) {
    const ChartRect& client = geometry.client();
    // The chart bitmap lands at kPageChartX, less the kPrintCopyColumn columns the copy skips.
    PageExtent extent{kPageChartX + client.width() - kPrintCopyColumn,
                      kPageChartY + client.height()};
    const auto lines = footerLayout(geometry, adjust);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // texts[i] belongs to lines[i], so the sizes must come in footerLayout's order.
        extent.right = std::max(extent.right, lines[i].x + texts[i].width);
        extent.bottom = std::max(extent.bottom, lines[i].y + texts[i].height);
    }
    return extent;
}

std::array<BandTitlePlace, 3> bandTitlePlaces(const ChartGeometry& geometry) {
    const int x = geometry.client().left + 2;
    const int u = geometry.referenceY();
    const int h = geometry.rowsHeight();
    // Each title's y is the reference line less that row's share of the rows' height, plus a small
    // offset of its own.
    return {{
        {3, x, u - (3 * h) / kChartRows + 17},
        {13, x, u - (13 * h) / kChartRows + 23},
        {21, x, u - (21 * h) / kChartRows + 17},
    }};
}

int pageRowNumberX(const ChartGeometry& geometry) {
    return geometry.client().left + 24;
}

} // namespace dormivo
