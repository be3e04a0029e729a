#pragma once

#include "analysis/NightBuckets.h"

#include <array>
#include <optional>

namespace dormivo {

// Where the head lay across the pillow: the centre of a bucket's set sensor
// cells, bit 11 being the leftmost cell of the live sensor monitor and bit 0
// the rightmost.
enum class HeadZone { Right, Centre, Left };
constexpr int kHeadZones = 3;

// The zone of a sensor mask: right when the mean of the set bit numbers is
// below 4, centre from 4 to below 8, left from 8; nothing without a set cell.
std::optional<HeadZone> headZone(int mask);

// Buckets of one head zone.
struct ZoneBuckets {
    int onPillow = 0;
    int snoring = 0; // on the pillow, snoring level 1 to 5

    bool operator==(const ZoneBuckets&) const = default;
};

// What a night adds to the statistics of many nights, counted in buckets
// over a range of it (buckets k with rangeStart <= k < rangeEnd). A bucket is
// on the pillow when its sensor mask is not zero and its level is 0 to 5 (a
// level above 5 has no device data); it snores at level 1 to 5.
struct NightStatistics {
    int onPillow = 0;
    int snoring = 0;         // on the pillow or not
    int snoringOnPillow = 0; // on the pillow
    std::array<ZoneBuckets, kHeadZones> zones{};
    // The longest run of consecutive snoring buckets.
    int longestSnoringRun = 0;

    bool operator==(const NightStatistics&) const = default;
};

NightStatistics nightStatistics(const NightBuckets& night, int rangeStart, int rangeEnd);

} // namespace dormivo
