#pragma once

#include <optional>

namespace dormivo {

// The chart view's canvas before and after its initial update, and the
// height of its scroll area.
constexpr int kInitialCanvasWidth = 1366;
constexpr int kCanvasWidth = 13000;
constexpr int kScrollHeight = 100;

// What a refresh of the analysis does to the chart view: the canvas width,
// and where to scroll when a range end was just chosen.
struct CanvasPlacement {
    int canvasWidth = 0;
    std::optional<int> scrollX;
};

// The whole night fits the client width, less the two frame pixels.
int wholeNightCanvasWidth(int clientWidth);

// A chosen range spread over the client width with the chart's 20-pixel
// margins kept in view: the span S = (w - 40) * 1200 / d and a canvas of
// S + 40. Nothing for an empty range: the canvas stays as it was.
std::optional<int> rangeCanvasWidth(int clientWidth, int rangeStart, int rangeEnd);

// The scroll position that puts the range start's marker 20 pixels in.
int rangeScrollX(int canvasWidth, int rangeStart);

// The width the view scrolls over: the canvas, so scrolling ends where the
// night's last position is drawn, however wide the canvas (a late, short
// range still comes into view); nothing for a canvas that runs backwards.
int scrollExtent(int canvasWidth);

// A scroll position as the view can take it.
int clampedScrollX(int scrollX, int canvasWidth, int clientWidth);

// The canvas after a refresh of the analysis: the whole night (fullWidth),
// or the range spread over the client width; with scrollToRange, scrolled to
// the range start.
CanvasPlacement placeCanvas(int canvasWidth, int clientWidth, int rangeStart, int rangeEnd,
                            bool fullWidth, bool scrollToRange);

} // namespace dormivo
