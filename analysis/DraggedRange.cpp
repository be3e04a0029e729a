/*
 * Turns a drag between two buckets into Start and End entry positions. It finds the nearest entry
 * in each list, then moves the End entry forward until it lies after the Start entry.
 */
#include "analysis/DraggedRange.h"

#include "analysis/NightBuckets.h"

#include <algorithm>
#include <cstdlib>

namespace dormivo {

namespace {

// Linear scan; the strict < keeps the earlier entry on a tie. With entries at buckets 0, 10 and 20
// and bucket 15, the distances are 15, 5 and 5, so the result is 1. An empty list gives -1.
int nearestEntry(const std::vector<std::string>& entries, int bucket) {
    int nearest = -1;
    int distance = 0;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const int d = std::abs(rangeEntryBucket(entries[i]) - bucket);
        if (nearest < 0 || d < distance) {
            nearest = i;
            distance = d;
        }
    }
    return nearest;
}

} // namespace

RangeEntries draggedRange(const std::vector<std::string>& startEntries,
                          const std::vector<std::string>& endEntries, int fromBucket,
                          int toBucket) {
    const int first = std::min(fromBucket, toBucket);
    const int last = std::max(fromBucket, toBucket);
    RangeEntries range{nearestEntry(startEntries, first), nearestEntry(endEntries, last)};
    if (range.startEntry < 0 || range.endEntry < 0)
        return range;
    const int startBucket = rangeEntryBucket(startEntries[range.startEntry]);
    // Stops at the last End entry even if it still lies at or before the Start bucket. With a
    // Start bucket of 10 and End entries at 0, 10 and 20, entry 1 advances to 2.
    while (range.endEntry + 1 < static_cast<int>(endEntries.size()) &&
           rangeEntryBucket(endEntries[range.endEntry]) <= startBucket)
        ++range.endEntry;
    return range;
}

} // namespace dormivo
