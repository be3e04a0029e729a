/*
 * For each date bar, gathers the night positions of that bar and of the width - 1 bars before it,
 * and hands the gathered positions to periodStatistics as one set of nights instead of averaging
 * the values of each bar.
 */
#include "analysis/overview/NightTrend.h"

namespace dormivo {

namespace {

TrendValues valuesOf(const PeriodStatistics& statistics) {
    return {statistics.snoringPerHour, statistics.meanEffectiveness};
}

} // namespace

std::vector<TrendValues> movingAverage(const std::vector<DatedNight>& nights,
                                       const std::vector<OverviewBar>& dates, int width) {
    std::vector<TrendValues> trend(dates.size());
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        // With width 7, bars 0 to 5 keep empty values and bar 6 is the first to get an average,
        // taken over bars 0 to 6.
        if (i + 1 < static_cast<std::size_t>(width))
            continue;
        positions.clear();
        // The check above keeps i + 1 - width from wrapping below zero.
        for (std::size_t k = i + 1 - static_cast<std::size_t>(width); k <= i; ++k)
            positions.insert(positions.end(), dates[k].positions.begin(), dates[k].positions.end());
        trend[i] = valuesOf(periodStatistics(nights, positions));
    }
    return trend;
}

TrendValues barValues(const OverviewBar& bar) {
    return valuesOf(bar.statistics);
}

} // namespace dormivo
