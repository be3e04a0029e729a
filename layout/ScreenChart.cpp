/*
 * Derives the chart view's client size from the screen's size class and the chart row height.
 */
#include "layout/ScreenChart.h"

#include "layout/AxisPaneGeometry.h"
#include "layout/ChartRows.h"
#include "layout/WindowSizeClass.h"

namespace dormivo {

namespace {

constexpr int kBesideChart = 90;
constexpr int kBelowChart = 20;

} // namespace

ChartSize chartClientSize(int screenWidth, int screenHeight) {
    WindowSizeClass sizes;
    // A fresh chooser starts at class 0, so a screen that matches no rule gets 1024 x 600.
    const QSize window = sizes.choose(QSize(screenWidth, screenHeight));
    return {window.width() - kBesideChart, chartRowHeight(screenHeight) - kBelowChart};
}

} // namespace dormivo
