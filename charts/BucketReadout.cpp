#include "charts/BucketReadout.h"

#include "charts/ChartGeometry.h"

namespace dormivo {

namespace {

// What the link worker records while the pillow is not connected.
constexpr int kLinkLostLevel = 8;

std::string cellList(int mask) {
    std::string cells;
    for (int cell = 0; cell < kHeadCells; ++cell) {
        if (!(mask & (1 << cell)))
            continue;
        if (!cells.empty())
            cells += ' ';
        cells += std::to_string(cell);
    }
    return cells.empty() ? std::string("none") : cells;
}

} // namespace

std::string bucketReadout(const NightBuckets& night, int bucket) {
    const std::string number = "Bucket " + std::to_string(bucket);
    if (bucket < 0 || bucket >= night.bucketCount || night.snoreLevels[bucket] < 0)
        return number + ": empty, past the end of the night";
    const std::string head = night.timeLabels[bucket] + "  " + number;
    if (night.snoreLevels[bucket] == kLinkLostLevel)
        return head + ": pillow link lost, no data";
    return head + ": snoring level " + std::to_string(night.snoreLevels[bucket]) +
           ", sensor cells " + cellList(maskValue(night.sensorMaskTexts[bucket])) +
           ", pillow action " + std::to_string(night.actionStates[bucket]);
}

} // namespace dormivo
