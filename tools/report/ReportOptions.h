#pragma once

#include "analysis/PeriodStatistics.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dormivo {

enum class ReportFormat { Text, Json, Csv };

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
};

// The night chart drawn as a picture instead of a report.
enum class ChartFormat { Png, Svg };

// The paper of a printed page.
enum class Paper { A4, Letter };

struct ReportOptions {
    bool list = false;
    // 0-based in file order; a negative one counts from the end (-1 is the
    // last night, also written "last").
    std::optional<long long> night;
    // Read the file as if it had never been indexed, and keep no index.
    bool noCache = false;
    std::optional<int> rangeStart; // set together with rangeEnd
    bool events = false;           // --events: the night's episodes, actions and gaps
    // --stats: the statistics of the nights, with a chosen range of dates
    // when --from or --to is given.
    bool stats = false;
    std::optional<CivilDate> from;
    std::optional<CivilDate> to;
    std::optional<int> rangeEnd;
    bool detail = false;
    bool help = false;
    bool version = false;
    ReportFormat format = ReportFormat::Text;
    bool formatGiven = false;
    std::string file;
    // --chart: the picture's path and format, its size, and the whole night
    // in place of the chosen range.
    std::string chartPath;
    ChartFormat chartFormat = ChartFormat::Png;
    std::optional<PictureSize> chartSize;
    bool whole = false;
    // --page: the printed page's PDF, the screen it is printed from, and
    // its paper (A4 unless told).
    std::string pagePath;
    std::optional<PictureSize> screen;
    std::optional<Paper> paper;

    // True when a picture is asked for, which dormivo-report-pictures draws.
    bool picture() const { return !chartPath.empty() || !pagePath.empty(); }
};

// Reads the command line (without the program name). Nothing, with the reason
// in `error`, when the arguments are not understood.
std::optional<ReportOptions> parseReportOptions(const std::vector<std::string>& args,
                                                std::string& error);

extern const char* const kReportUsage;

} // namespace dormivo
