#pragma once

#include "analysis/FigureTexts.h"
#include "analysis/StatisticsTable.h"

#include <cstddef>
#include <string>

namespace dormivo {

// One line on a period of the table: the contrast that stands out most among
// figures of one kind (snoring per hour on the zones of the pillow, on nights
// with and without a tag), written as measured and naming no cause; or that
// none stands out, or that no night lies in the period.
std::string statisticsReading(const StatisticsTable& table, std::size_t column,
                              const TextLoader& text);

} // namespace dormivo
