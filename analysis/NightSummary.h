#pragma once

#include "analysis/NightFigures.h"
#include "analysis/NightList.h"

#include <cstddef>
#include <string>

namespace dormivo {

// One night of a recording with its figures, as the report, the nights
// overview and the statistics take it: its position in the file, its marker
// and label, the figures of its range and their texts as the page shows
// them. `parsed` holds its buckets when it was read for them, and is null
// when the figures came without reading the night (from the night index).
struct NightSummary {
    std::size_t index = 0;
    singlenight night;
    NightFigures figures;
    TotalsTexts texts;
    const ParsedNight* parsed = nullptr;
};

NightSummary summarizeNight(std::size_t index, const singlenight& night, NightFigures figures,
                            const ParsedNight* parsed = nullptr);

// The date of a night label as written, "2013-05-07" of "[2013-05-07 22:30:15]",
// whether or not it names a day of the calendar.
std::string labelDateText(const std::string& nightLabel);

} // namespace dormivo
