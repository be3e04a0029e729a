/*
 * Turns dated nights into the overview's bars, one per date, week or month, each with the days it
 * covers and the statistics of its nights. Also decides whether the chart's lines may run on from
 * one bar to the next. groupNights does the grouping and periodStatistics the figures.
 */
#include "analysis/overview/OverviewBars.h"

namespace dormivo {

namespace {

// Nights further apart than this break the lines.
constexpr int kJoinedNightsApart = 7;

} // namespace

// For a month, the day before the first of the next month; December rolls over to January 1 of the
// following year.
int groupLastDay(int firstDay, Grouping grouping) {
    switch (grouping) {
    case Grouping::Day:
        break;
    case Grouping::Week:
        return firstDay + 6;
    case Grouping::Month: {
        const CivilDate first = CivilDate::fromDayNumber(firstDay);
        const CivilDate next = first.month == 12 ? CivilDate{first.year + 1, 1, 1}
                                                 : CivilDate{first.year, first.month + 1, 1};
        return next.dayNumber() - 1;
    }
    }
    // Reached for Day, whose bar covers its first day only.
    return firstDay;
}

std::vector<OverviewBar> overviewBars(const std::vector<DatedNight>& nights,
                                      const std::vector<std::size_t>& positions, Grouping grouping,
                                      int firstWeekday) {
    std::vector<OverviewBar> bars;
    for (NightGroup& group : groupNights(nights, positions, grouping, firstWeekday)) {
        OverviewBar bar;
        bar.firstDay = group.first.dayNumber();
        bar.lastDay = groupLastDay(bar.firstDay, grouping);
        bar.statistics = periodStatistics(nights, group.positions);
        bar.positions = std::move(group.positions);
        bars.push_back(std::move(bar));
    }
    return bars;
}

bool barsJoined(const OverviewBar& before, const OverviewBar& after, Grouping grouping) {
    // Days from the last day of one bar to the first of the next. Consecutive days give 1, days a
    // week apart give 7, and only weeks or months that directly follow each other give 1.
    const int apart = after.firstDay - before.lastDay;
    return grouping == Grouping::Day ? apart <= kJoinedNightsApart : apart == 1;
}

} // namespace dormivo
