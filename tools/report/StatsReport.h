#pragma once

#include <cstdio>

namespace dormivo {

struct ReportOptions;

// dormivo-report --stats: the statistics table of every night of the
// recording over the periods, with the comparison by the tags of its journal,
// as text, JSON or CSV. Returns the exit code; the reason of a failure is
// written to `err`.
int runStatsReport(const ReportOptions& options, std::FILE* out, std::FILE* err);

} // namespace dormivo
