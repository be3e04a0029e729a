/*
 * Builds NightBuckets fixtures for the chart tests from parallel vectors, and supplies the font
 * those tests hand to DrawNight.
 */
#include "tests/charts/ChartNights.h"

#include "ui/PageFont.h"

#include <cstdio>

namespace dormivo::test {

NightBuckets nightOf(const std::vector<int>& levels, const std::vector<std::string>& masks,
                     int rangeStart, int rangeEnd, const std::vector<int>& actions) {
    NightBuckets night;
    night.bucketCount = static_cast<int>(levels.size());
    night.rangeStart = rangeStart;
    night.rangeEnd = rangeEnd;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        night.snoreLevels[k] = levels[k];
        // masks must hold at least as many entries as levels. copy takes up to 3 characters and
        // adds no terminator, so a shorter mask leaves the rest of its buffer untouched.
        masks[k].copy(night.sensorMaskTexts[k].data(), 3);
        night.actionStates[k] = k < actions.size() ? actions[k] : 0;
        // Each bucket is 30 seconds after the one before it, and the hour wraps with % 24, so
        // bucket 240 reads [00:00:00].
        const int seconds = 22 * 3600 + static_cast<int>(k) * 30;
        char label[16];
        std::snprintf(label, sizeof label, "[%02d:%02d:%02d]", seconds / 3600 % 24,
                      seconds / 60 % 60, seconds % 60);
        night.timeLabels[k] = label;
    }
    return night;
}

QFont chartFont() {
    return pageFont();
}

} // namespace dormivo::test
