#pragma once

#include "analysis/FigureTexts.h"
#include "analysis/report/PeriodReport.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace dormivo {

// The columns of the report's table of nights.
enum class NightColumn {
    Night,
    OnPillow,
    Snoring,
    PerHour,
    Tas,
    Tpa,
    Effectiveness,
    Why,
    Tags,
};
inline constexpr std::size_t kNightColumns = 9;

// A night of the period as the report's table shows it: its label to the
// minute, the durations as h:mm, snoring per hour in minutes, "NA" where the
// page shows no figure and why, and its journal tags.
struct NightRow {
    std::size_t position = 0;
    std::array<std::string, kNightColumns> cells;

    const std::string& operator[](NightColumn column) const {
        return cells[static_cast<std::size_t>(column)];
    }
};

std::vector<NightRow> nightRows(const PeriodReport& report, const TextLoader& text);

// The columns' headings.
std::array<std::string, kNightColumns> nightColumnTitles(const TextLoader& text);

} // namespace dormivo
