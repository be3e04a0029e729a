#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightMarks.h"
#include "analysis/NightStatistics.h"
#include "analysis/NightTotals.h"

#include <optional>
#include <string>

namespace dormivo {

// A range given in place of a night's default one, as bucket indexes.
struct BucketRange {
    int start = 0;
    int end = 0;
};

// One night's figures as the analysis page shows them after choosing it: the
// head-on-pillow marks, the range (the default one, or one given), the
// range's ends as time labels, its totals and its statistics. Small and
// without the buckets, so that the figures of years of nights are kept (and
// cached) as they are.
struct NightFigures {
    NightStatus status = NightStatus::EmptyRecord;
    int bucketCount = 0;
    NightMarks marks;
    int rangeStart = 0;
    int rangeEnd = 0;
    std::string startTime; // "[hh:mm:ss]", "" when there is none
    std::string endTime;
    NightTotals totals;
    NightStatistics statistics;

    // False for a night the page shows "NA" for: refused, empty, or without
    // a snoring episode that the pillow answered.
    bool hasFigures() const { return totals.totalsValid; }
};

// The figures of a night as read; without a given range the night's default
// one (the entries framing the head-on-pillow stretch) is taken.
NightFigures nightFigures(const ParsedNight& parsed,
                          const std::optional<BucketRange>& given = std::nullopt);

} // namespace dormivo
