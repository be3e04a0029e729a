#pragma once

#include <string>
#include <vector>

namespace dormivo {

// The Start and End entries a drag across the chart stands for.
struct RangeEntries {
    int startEntry = -1;
    int endEntry = -1;
};

// The entries nearest to the two buckets a drag ran between, in either
// direction: the Start entry nearest the earlier bucket, the End entry
// nearest the later one (the earlier entry on a tie). An End entry that
// would not lie after the Start entry gives way to the next one, so a short
// drag still chooses a range. -1 where a list is empty.
RangeEntries draggedRange(const std::vector<std::string>& startEntries,
                          const std::vector<std::string>& endEntries, int fromBucket, int toBucket);

} // namespace dormivo
