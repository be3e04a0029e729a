#pragma once

#include "analysis/NightBuckets.h"

#include <string>

namespace dormivo {

// What the status bar says of one bucket of a night while the pointer rests
// on it: its time label, snoring level, the set sensor cells and the pillow
// action; a slot past the night's end and a bucket recorded while the link
// was lost say so instead of showing their placeholder values.
std::string bucketReadout(const NightBuckets& night, int bucket);

} // namespace dormivo
