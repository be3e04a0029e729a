/*
 * Gathers one night's figures from its parsed buckets. It first finds the head-on-pillow marks,
 * then takes a range to measure with its end labels, and finally computes totals and statistics
 * over that range.
 */
#include "analysis/NightFigures.h"

#include <string_view>
#include <vector>

namespace dormivo {

namespace {

// A range entry shows its bucket's time label before the bucket number.
std::string entryTime(const std::vector<std::string>& entries, int entry) {
    // -1 is what defaultRange gives when its entry list is empty, and it yields no time.
    if (entry < 0)
        return {};
    const std::string_view text = entries[static_cast<std::size_t>(entry)];
    // Keeps the text up to the first space, so "[22:31:40]    17" gives "[22:31:40]". Without a
    // space, the whole entry is kept.
    return std::string(text.substr(0, text.find(' ')));
}

} // namespace

NightFigures nightFigures(const ParsedNight& parsed, const std::optional<BucketRange>& given) {
    NightFigures f;
    const NightBuckets& buckets = parsed.buckets;
    f.status = parsed.status;
    f.bucketCount = buckets.bucketCount;
    // The marks are worked out in both branches, so they are stored with the figures even when a
    // range is given.
    f.marks = chartMarks(buckets);
    if (given) {
        f.rangeStart = given->start;
        f.rangeEnd = given->end;
        // A given range takes its end labels straight from the buckets, so its start and end must
        // be bucket indexes of this night.
        f.startTime = buckets.timeLabels[static_cast<std::size_t>(f.rangeStart)];
        f.endTime = buckets.timeLabels[static_cast<std::size_t>(f.rangeEnd)];
    } else {
        const DefaultRange range = defaultRange(parsed, f.marks);
        f.rangeStart = range.rangeStart;
        f.rangeEnd = range.rangeEnd;
        f.startTime = entryTime(parsed.startEntries, range.startEntry);
        f.endTime = entryTime(parsed.endEntries, range.endEntry);
    }
    // Totals and statistics both use the chosen range, whichever branch chose it.
    f.totals = ComputeNightTotals(buckets, f.rangeStart, f.rangeEnd);
    f.statistics = nightStatistics(buckets, f.rangeStart, f.rangeEnd);
    return f;
}

} // namespace dormivo
