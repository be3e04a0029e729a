#pragma once

#include <cstdio>

namespace dormivo {

struct ReportOptions;

// dormivo-report --events: the snoring episodes, pillow actions and link gaps
// of one night (the last unless --night says) with the line that sums them
// up, as text, JSON or CSV. Returns the exit code; the reason of a failure
// is written to `err`.
int runEventsReport(const ReportOptions& options, std::FILE* out, std::FILE* err);

} // namespace dormivo
