#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "analysis/NightMarks.h"
#include "analysis/NightTotals.h"

#include <cstddef>
#include <optional>
#include <string>

namespace dormivo {

// A range given in place of a night's default one, as bucket indexes.
struct BucketRange {
    int start = 0;
    int end = 0;
};

// One night as the analysis page shows it after choosing it: its buckets,
// the head-on-pillow marks, the range (default or given) and the figures of
// that range. The report, the nights overview and the page all take a night's
// figures from here, so they cannot disagree.
struct NightSummary {
    std::size_t index = 0;
    singlenight night;
    const ParsedNight* parsed = nullptr;
    NightMarks marks;
    int rangeStart = 0;
    int rangeEnd = 0;
    std::string startTime; // the range's ends as time labels, "" when none
    std::string endTime;
    NightTotals totals;
    TotalsTexts texts;
};

// Sums up the night at `index` as read into `parsed`, which must outlive
// the summary; without a given range the night's default one is taken.
void summarizeNight(std::size_t index, const singlenight& night, const ParsedNight& parsed,
                    const std::optional<BucketRange>& given, NightSummary& out);

// The date of a night label as written, "2013-05-07" of "[2013-05-07 22:30:15]",
// whether or not it names a day of the calendar.
std::string labelDateText(const std::string& nightLabel);

} // namespace dormivo
