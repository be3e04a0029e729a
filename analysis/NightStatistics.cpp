/*
 * Sums one night's statistics over a bucket range and places sensor masks into head zones.
 * headZone takes the mean position of the set bits among the low 12. nightStatistics passes once
 * over the range, tracking the current snoring run, and adds each on-pillow bucket to its zone's
 * counts.
 */
#include "analysis/NightStatistics.h"

#include <algorithm>
#include <bit>

namespace dormivo {

namespace {

constexpr int kSensorBits = 12;

bool snores(int level) {
    return level >= 1 && level <= 5;
}

} // namespace

std::optional<HeadZone> headZone(int mask) {
    // Bits above the 12 sensor cells are ignored.
    mask &= (1 << kSensorBits) - 1;
    const int cells = std::popcount(static_cast<unsigned>(mask));
    if (cells == 0)
        return std::nullopt;
    int bitSum = 0;
    for (int bit = 0; bit < kSensorBits; ++bit) {
        if (mask & (1 << bit))
            bitSum += bit;
    }
    // The mean bitSum / cells, compared without rounding.
    if (bitSum < 4 * cells)
        return HeadZone::Right;
    if (bitSum < 8 * cells)
        return HeadZone::Centre;
    return HeadZone::Left;
}

NightStatistics nightStatistics(const NightBuckets& night, int rangeStart, int rangeEnd) {
    NightStatistics s;
    // The range is clamped to the buckets that exist, so one beyond bucketCount reads nothing past
    // it.
    const int from = std::max(rangeStart, 0);
    const int to = std::min(rangeEnd, night.bucketCount);
    int run = 0;
    for (int k = from; k < to; ++k) {
        const int level = night.snoreLevels[static_cast<std::size_t>(k)];
        const bool snoring = snores(level);
        run = snoring ? run + 1 : 0;
        s.longestSnoringRun = std::max(s.longestSnoringRun, run);
        // Counted before the pillow filter, so buckets off the pillow still count toward
        // `snoring`.
        s.snoring += snoring;
        const int mask = maskValue(night.sensorMaskTexts[static_cast<std::size_t>(k)]);
        const auto zone = headZone(mask);
        if (!zone || level < 0 || level > 5)
            continue;
        ZoneBuckets& z = s.zones[static_cast<std::size_t>(*zone)];
        ++s.onPillow;
        ++z.onPillow;
        s.snoringOnPillow += snoring;
        z.snoring += snoring;
    }
    return s;
}

} // namespace dormivo
