/*
 * Finds the Start and End entries that enclose a span of buckets by scanning each list in order.
 */
#include "analysis/EnclosingRange.h"

#include "analysis/NightBuckets.h"

#include <algorithm>

namespace dormivo {

RangeEntries enclosingRange(const std::vector<std::string>& startEntries,
                            const std::vector<std::string>& endEntries, int first, int last) {
    RangeEntries range;
    if (startEntries.empty() || endEntries.empty())
        return range;
    // When no Start entry lies at or before first, entry 0 is used.
    range.startEntry = 0;
    for (int i = 0; i < static_cast<int>(startEntries.size()); ++i) {
        if (rangeEntryBucket(startEntries[i]) <= first)
            range.startEntry = i;
    }
    const int startBucket = rangeEntryBucket(startEntries[range.startEntry]);
    // Forces the End entry past the Start bucket: with a Start bucket of 10 and last = 5, atLeast
    // is 11.
    const int atLeast = std::max(last, startBucket + 1);
    // This is the fallback when no End entry reaches atLeast.
    range.endEntry = static_cast<int>(endEntries.size()) - 1;
    for (int i = 0; i < static_cast<int>(endEntries.size()); ++i) {
        if (rangeEntryBucket(endEntries[i]) >= atLeast) {
            range.endEntry = i;
            break;
        }
    }
    return range;
}

} // namespace dormivo
