#pragma once

#include "analysis/PeriodStatistics.h"

#include <cstddef>
#include <vector>

namespace dormivo {

// One bar of the overview: the nights of a date, a week or a month drawn as
// one, with their statistics (times summed, snoring per hour as the sum over
// the sum, effectiveness as the mean of the nights with figures).
struct OverviewBar {
    int firstDay = 0; // day numbers of CivilDate, both included
    int lastDay = 0;
    std::vector<std::size_t> positions; // its nights, by date and then file order
    PeriodStatistics statistics;

    bool hasFigures() const { return statistics.nightsWithFigures > 0; }
    bool holds(int day) const { return day >= firstDay && day <= lastDay; }
};

// The last day of the group of `grouping` that begins on `firstDay`.
int groupLastDay(int firstDay, Grouping grouping);

// The bars of the nights at `positions` by date, week (beginning on
// `firstWeekday`, 1 Monday .. 7 Sunday) or month, in date order; nights
// without a date have no place on a time axis and are left out.
std::vector<OverviewBar> overviewBars(const std::vector<DatedNight>& nights,
                                      const std::vector<std::size_t>& positions, Grouping grouping,
                                      int firstWeekday);

// Whether the chart's lines run on from one bar to the next: nights at most
// a week apart, weeks and months that follow each other. Across a longer
// stretch without nights a line would claim a trend nobody recorded.
bool barsJoined(const OverviewBar& before, const OverviewBar& after, Grouping grouping);

} // namespace dormivo
