/*
 * Builds the printed page's captions by loading each one from the string table.
 */
#include "charts/ChartCaptions.h"

#include "platform/StringTable.h"

namespace dormivo {

ChartCaptions loadChartCaptions(const StringTable& strings) {
    // Aggregate initialisation fills the fields in declaration order, so these twelve loads must
    // stay in ChartCaptions' field order; reordering either one silently swaps captions.
    return {
        strings.load(text::kSnoringCaption),        strings.load(text::kLevelCaption),
        strings.load(text::kHeadCaption),           strings.load(text::kPositionCaption),
        strings.load(text::kPillowCaption),         strings.load(text::kActionCaption),
        strings.load(text::kNightSelection),        strings.load(text::kStartTimeCaption),
        strings.load(text::kEndTimeNext),           strings.load(text::kTotalActualSnoringTime),
        strings.load(text::kTotalPillowActionTime), strings.load(text::kEffectiveness),
    };
}

} // namespace dormivo
