#pragma once

namespace dormivo {

struct ChartSize {
    int width = 0;
    int height = 0;
};

// The chart view's client size on a screen of the given size: the main
// window of the screen's size class less the axis-label pane and splitter
// bars (90 pixels), and the chart row chosen from the screen height less the
// horizontal scroll bar and the frame (20 pixels). 1366 x 768 gives 1270 x 560.
ChartSize chartClientSize(int screenWidth, int screenHeight);

} // namespace dormivo
