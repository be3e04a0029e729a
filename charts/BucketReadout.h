#pragma once

#include "analysis/NightBuckets.h"

#include <string>
#include <vector>

namespace dormivo {

// What the status bar tells of one bucket of a night while the pointer rests
// on it: its time label, snoring level, the set sensor cells and the pillow
// action; a slot past the night's end and a bucket recorded while the link
// was lost say so instead of showing their placeholder values.
struct BucketReading {
    enum class Kind { PastTheEnd, LinkLost, Sample };
    Kind kind = Kind::PastTheEnd;
    int bucket = 0;
    std::string timeLabel;
    int snoreLevel = 0;
    std::vector<int> cells; // the set sensor cells, 0 to 11
    int action = 0;
};

BucketReading readBucket(const NightBuckets& night, int bucket);

} // namespace dormivo
