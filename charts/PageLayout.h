#pragma once

#include "charts/ChartGeometry.h"

#include <array>

namespace dormivo {

// The printed page's logical units: 13000 across the window (one unit is
// 1/112 inch) and the primary screen's height down (spanning 1268/128 inch).
struct PageMapping {
    int windowWidth = 0;
    int windowHeight = 0;
    int viewportWidth = 0;
    int viewportHeight = 0;
};

PageMapping pageMapping(int dotsPerInchX, int dotsPerInchY, int screenHeight);

// How far the page's drawing reaches, in its logical units, from its top left.
struct PageExtent {
    int right = 0;
    int bottom = 0;
};

// The mapping shrunk, its proportions kept, as far as the drawing's extent
// needs to fit the printable area (in device pixels, inside the printer's
// margins); a drawing that fits keeps the mapping as it is.
PageMapping fitPageMapping(const PageMapping& mapping, const PageExtent& extent, int printableWidth,
                           int printableHeight);

// Where the chart's bitmap lands on the page, and the column of the bitmap
// the copy starts from.
constexpr int kPageChartX = 40;
constexpr int kPageChartY = 0;
constexpr int kPrintCopyColumn = 12;

// Shifts of the footer's columns for the smaller screens the page was
// laid out on.
struct FooterAdjust {
    int a1 = 0;
    int a2 = 0;
    int a3 = 0;
    int a4 = 0;
    int a5 = 0;
};

FooterAdjust footerAdjust(int screenWidth, int screenHeight);

// The footer's texts in drawing order.
enum class FooterText {
    NightCaption,
    Night,
    StartCaption,
    Start,
    EndCaption,
    End,
    TasCaption,
    Tas,
    TpaCaption,
    Tpa,
    ErCaption,
    Er,
    Version,
};

struct FooterLine {
    FooterText text;
    int x = 0;
    int y = 0;
    bool emphasised = false; // in the footer font
};

constexpr int kFooterLines = 13;

// The footer below a chart of the given client rectangle.
std::array<FooterLine, kFooterLines> footerLayout(const ChartGeometry& geometry,
                                                  const FooterAdjust& adjust);

// A footer text's size on the page, in logical units.
struct TextSize {
    int width = 0;
    int height = 0;
};

// What the page draws: the chart's bitmap where it is copied to, and each
// footer line with its text's size (in the order of footerLayout).
PageExtent pageExtent(const ChartGeometry& geometry, const FooterAdjust& adjust,
                      const std::array<TextSize, kFooterLines>& texts);

// The rotated band titles at rows 3, 13 and 21: the point each reads upward
// from.
struct BandTitlePlace {
    int row = 0;
    int x = 0;
    int y = 0;
};

std::array<BandTitlePlace, 3> bandTitlePlaces(const ChartGeometry& geometry);

// Row numbers on the page stand in its margin, left of the chart.
int pageRowNumberX(const ChartGeometry& geometry);

} // namespace dormivo
