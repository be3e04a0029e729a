#pragma once

namespace dormivo {

// The bucket under a pointer on the chart view: bucket k is plotted at
// counter k + 1 and reaches to the next counter's x. `onPlot` is false left
// of the first position and right of the last; `bucket` is then the nearest
// end (0 or 1199), which a drag past the plot's edges takes.
struct PointerBucket {
    int bucket = 0;
    bool onPlot = false;
};

// From a pointer's x in the view, the view's scroll position and the canvas
// width (the client's left edge at 0).
PointerBucket pointerBucket(int viewX, int scrollX, int canvasWidth);

} // namespace dormivo
