#pragma once

namespace dormivo {

struct ChosenNight;

// The chart view as the analysis screen leaves it: its canvas and where it
// is scrolled to.
struct ChartViewState {
    int canvasWidth = 0;
    int scrollX = 0;
};

// Replays the analysis page's choices on a chart view of the given client
// width: the night is chosen (the whole night drawn, then its Start and End
// entries chosen), then, for a given range, its Start and End entries. With
// `whole`, the whole night stays across the view.
ChartViewState chartViewAfterChoices(const ChosenNight& night, int clientWidth, bool whole);

} // namespace dormivo
