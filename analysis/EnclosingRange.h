#pragma once

#include "analysis/DraggedRange.h"

#include <string>
#include <vector>

namespace dormivo {

// The nearest entries that hold the buckets first .. last: the last Start
// entry at or before `first`, and the first End entry at or after `last` that
// lies after that Start entry (the last End entry when none does). -1 where
// a list is empty.
RangeEntries enclosingRange(const std::vector<std::string>& startEntries,
                            const std::vector<std::string>& endEntries, int first, int last);

} // namespace dormivo
