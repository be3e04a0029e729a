#pragma once

#include "analysis/PeriodStatistics.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace dormivo {

struct ReportOptions;

// dormivo-report --stats: the statistics table of every night of the
// recording over the periods, with the comparison by the tags of its journal,
// as text, JSON or CSV. Returns the exit code; the reason of a failure is
// written to `err`.
int runStatsReport(const ReportOptions& options, std::FILE* out, std::FILE* err);

// The range of --from and --to: from the first night's date or to the last
// one's unless both ends are given; none without either.
std::optional<Period> chosenPeriod(const ReportOptions& options,
                                   const std::vector<DatedNight>& nights);

} // namespace dormivo
