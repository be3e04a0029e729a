/*
 * Sizes the chart's client area from the screen. The width is the window width that
 * WindowSizeClass picks for the screen, less 90. The height is a row height chosen by screen
 * height, less 20.
 */
#include "ScreenChart.h"

#include "WindowSizeClass.h"

namespace dormivo {

namespace {

constexpr int kBesideChart = 90;
constexpr int kBelowChart = 20;

// A 768 high screen gets 580, so the client is 560 high. Heights from 600 to 720 get 420, heights
// of 900 and up get 680, and anything else gets 580.
int chartRowHeight(int screenHeight) {
    if (screenHeight >= 900)
        return 680;
    if (screenHeight >= 600 && screenHeight <= 720)
        return 420;
    return 580;
}

} // namespace

ChartSize chartClientSize(int screenWidth, int screenHeight) {
    WindowSizeClass sizes;
    const QSize window = sizes.choose(QSize(screenWidth, screenHeight));
    return {window.width() - kBesideChart, chartRowHeight(screenHeight) - kBelowChart};
}

} // namespace dormivo
