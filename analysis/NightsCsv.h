#pragma once

#include "analysis/NightFigures.h"
#include "analysis/RecordingIndex.h"

#include <cstddef>
#include <string>

namespace dormivo {

// The table of a recording's nights for spreadsheets, one row a night, as
// dormivo-report --format csv writes it and File > Export CSV... saves it:
// the night's position and date, its range, TAS and TPA in seconds, the
// effectiveness in percent ("NA" where the page shows no figure), and why a
// night has no figures.
void appendNightsCsvHeader(std::string& out);
void appendNightsCsvRow(std::string& out, std::size_t index, const std::string& nightLabel,
                        const NightFigures& figures);

// The whole table of the recording at `path`, its figures through the night
// index. False when the file cannot be read through.
bool nightsCsv(const std::string& path, std::string& out, const IndexOptions& options = {});

} // namespace dormivo
