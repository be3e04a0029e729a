#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "analysis/NightMarks.h"
#include "analysis/NightTotals.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace dormivo {

struct ReportOptions;

// The night a picture shows, chosen as the analysis page chooses it: the
// night asked for, or the file's last; with its default range (the
// head-on-pillow stretch) and the texts the page shows. The buckets' range
// is the one drawn: given by --range, or the default range.
struct ChosenNight {
    singlenight night;
    std::unique_ptr<ParsedNight> parsed = std::make_unique<ParsedNight>();
    DefaultRange defaultRange;
    bool rangeGiven = false;
    // The texts of the Start and End selectors' entries for the range.
    std::string startEntry;
    std::string endEntry;
    TotalsTexts texts;
};

// Reads the chosen night of options.file. Returns the exit code: 0, or 2
// when the file cannot be read, 64 for a night beyond the file or a range
// beyond the night; the reason is written to `err`.
int readChosenNight(const ReportOptions& options, ChosenNight& out, std::FILE* err);

} // namespace dormivo
