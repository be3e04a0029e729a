#pragma once

#include "analysis/StatisticsTable.h"

#include <string>

namespace dormivo {

// The statistics table as dormivo-report writes it: the text as the window
// shows it, JSON with one object per period (the tags' nights nested under
// "tags"), CSV with one line per period. JSON and CSV hold the cells' values,
// durations in seconds.
void writeStatsText(std::string& out, const std::string& file, const StatisticsTable& table);
void writeStatsJson(std::string& out, const std::string& file, std::size_t nights,
                    const StatisticsTable& table);
void writeStatsCsv(std::string& out, const StatisticsTable& table);

} // namespace dormivo
