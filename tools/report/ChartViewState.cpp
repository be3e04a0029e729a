/*
 * Works out where the chart view ends up after the analysis page's choices by replaying them
 * through placeCanvas in order. It starts from the whole-night canvas for the client width, and
 * each choose call starts from the canvas width the previous call left. Only the last call's
 * scroll position is kept, and it is clamped to that canvas. With whole, the whole-night canvas is
 * returned at scroll 0 without any replay.
 */
#include "tools/report/ChartViewState.h"

#include "layout/CanvasRule.h"
#include "tools/report/ChosenNight.h"

namespace dormivo {

ChartViewState chartViewAfterChoices(const ChosenNight& night, int clientWidth, bool whole) {
    ChartViewState view;
    view.canvasWidth = wholeNightCanvasWidth(clientWidth);
    const NightBuckets& buckets = night.parsed->buckets;
    if (whole)
        return view;
    int scrollX = 0;
    const auto choose = [&](int rangeStart, int rangeEnd) {
        const CanvasPlacement p =
            placeCanvas(view.canvasWidth, clientWidth, rangeStart, rangeEnd, false, true);
        view.canvasWidth = p.canvasWidth;
        // The scroll is read without a check, so placeCanvas must yield one for these arguments.
        scrollX = *p.scrollX;
    };
    // Choosing the night selects the first and the last entry.
    const auto& ends = night.parsed->endEntries;
    // With no End entries, the first choice ends at bucket 0.
    const int lastEnd = ends.empty() ? 0 : rangeEntryBucket(ends.back());
    const DefaultRange& d = night.defaultRange;
    // The order matters: each step's canvas width comes from the step before, so the view is
    // reproduced only when the steps are replayed in the page's order.
    choose(d.rangeStart, lastEnd);
    choose(d.rangeStart, d.rangeEnd);
    if (night.rangeGiven) {
        choose(buckets.rangeStart, d.rangeEnd);
        choose(buckets.rangeStart, buckets.rangeEnd);
    }
    // For example, a scroll that would run past the canvas's right end is pulled back by
    // clampedScrollX to fit the client width.
    view.scrollX = clampedScrollX(scrollX, view.canvasWidth, clientWidth);
    return view;
}

} // namespace dormivo
