/*
 * Walks a night's chart counters from 1 to bucketCount and finds the head-on-pillow marks among
 * them. It then turns the first and last mark into the default range through the Start and End
 * entry lists.
 */
#include "analysis/NightMarks.h"

#include <algorithm>
#include <cstddef>

namespace dormivo {

namespace {

constexpr int kGapLevel = 8;

int entryNumber(int wanted, std::size_t count) {
    // An empty list gives -1; otherwise the wanted entry is clamped to the last one, so 13 of 10
    // entries gives 9.
    if (count == 0)
        return -1;
    return std::min(wanted, static_cast<int>(count) - 1);
}

} // namespace

GapShade walkChartCounters(const NightBuckets& night, const ChartPass& pass,
                           const std::function<void(int counter)>& drawBucket) {
    GapShade shade;
    bool inGap = false;
    // bucketCount is at most kMaxBuckets, so bucket i is always a slot.
    const int count = std::min(night.bucketCount, kBucketSlots - 1);
    for (int i = 1; i <= count; ++i) {
        // When printing, counters outside the printed range are skipped and take no part in gaps.
        if (pass.printing && (i < pass.rangeStart || i > pass.rangeEnd))
            continue;
        // Counters at level 8 are not drawn. shade keeps a gap's first counter and the counter
        // after it, and a later gap overwrites both.
        if (night.snoreLevels[i] == kGapLevel) {
            if (!inGap) {
                inGap = true;
                shade.gapStart = i;
            }
        } else if (inGap) {
            // The counter that ends a gap is recorded as gapEnd and is not drawn.
            shade.gapEnd = i;
            inGap = false;
        } else {
            drawBucket(i);
        }
    }
    return shade;
}

NightMarks chartMarks(const NightBuckets& night) {
    NightMarks marks;
    walkChartCounters(night, ChartPass{}, [&](int i) {
        // Counter i reads the mask of slot i - 1, and a zero mask is no mark.
        if (maskValue(night.sensorMaskTexts[i - 1]) == 0)
            return;
        // 0 means not yet set, which works because counters start at 1.
        if (marks.firstMark == 0)
            marks.firstMark = i;
        marks.lastMark = i;
    });
    return marks;
}

DefaultRange defaultRange(const ParsedNight& night, const NightMarks& marks) {
    DefaultRange range;
    // Entries are picked by mark / 10. For example, marks 37 and 812 choose start entry 3 and end
    // entry 82, each clamped to its list.
    range.startEntry = entryNumber(marks.firstMark / 10, night.startEntries.size());
    range.endEntry = entryNumber(marks.lastMark / 10 + 1, night.endEntries.size());
    if (range.startEntry >= 0)
        range.rangeStart = rangeEntryBucket(night.startEntries[range.startEntry]);
    if (range.endEntry >= 0)
        range.rangeEnd = rangeEntryBucket(night.endEntries[range.endEntry]);
    return range;
}

} // namespace dormivo
