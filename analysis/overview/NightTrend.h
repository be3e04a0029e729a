#pragma once

#include "analysis/overview/OverviewBars.h"

#include <optional>
#include <vector>

namespace dormivo {

// The nights a moving average is taken over.
inline constexpr int kTrendNights = 7;

// What the chart's lines show at a bar: snoring per hour on the pillow (in
// minutes per hour) and the effectiveness (in percent).
struct TrendValues {
    std::optional<double> snoringPerHour;
    std::optional<double> effectiveness;

    bool operator==(const TrendValues&) const = default;
};

// The moving average at each bar of `dates` (bars of one date each, in date
// order): the figures of the bar and the `width` - 1 recorded dates before
// it, taken together as the statistics take many nights. The first bars,
// with fewer dates before them, have none; a window without time on the
// pillow has no snoring per hour, one without a night with figures no
// effectiveness.
std::vector<TrendValues> movingAverage(const std::vector<DatedNight>& nights,
                                       const std::vector<OverviewBar>& dates,
                                       int width = kTrendNights);

// A bar's own values, for bars of weeks and months.
TrendValues barValues(const OverviewBar& bar);

} // namespace dormivo
