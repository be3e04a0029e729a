/*
 * Turns one bucket of a night into a status bar reading. A bucket outside 0 to bucketCount, or one
 * with a negative level, stays PastTheEnd with no time label. The link-lost level gives LinkLost,
 * and any other bucket gives its level, set cells and action.
 */
#include "charts/BucketReadout.h"

#include "charts/ChartGeometry.h"

namespace dormivo {

namespace {

// What the link worker records while the pillow is not connected.
constexpr int kLinkLostLevel = 8;

} // namespace

BucketReading readBucket(const NightBuckets& night, int bucket) {
    BucketReading reading;
    reading.bucket = bucket;
    if (bucket < 0 || bucket >= night.bucketCount || night.snoreLevels[bucket] < 0)
        return reading;
    reading.timeLabel = night.timeLabels[bucket];
    if (night.snoreLevels[bucket] == kLinkLostLevel) {
        reading.kind = BucketReading::Kind::LinkLost;
        return reading;
    }
    reading.kind = BucketReading::Kind::Sample;
    reading.snoreLevel = night.snoreLevels[bucket];
    // Bit n of the mask marks cell n; bits from kHeadCells up are ignored.
    const int mask = maskValue(night.sensorMaskTexts[bucket]);
    for (int cell = 0; cell < kHeadCells; ++cell)
        if (mask & (1 << cell))
            reading.cells.push_back(cell);
    reading.action = night.actionStates[bucket];
    return reading;
}

} // namespace dormivo
