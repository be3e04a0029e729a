#pragma once

#include <cstdio>

namespace dormivo {

struct ChartRequest;
struct ReportOptions;

// The chart's client width on the screen of --screen (default 1366 x 768),
// the screen the page is printed from.
int pageChartWidth(const ReportOptions& options);

// The page Print prints for what the request asks, on the screen of
// --screen, as a one-page landscape PDF on the paper of --paper (A4) at
// options.pagePath; its texts stay text. The file appears whole or not at all. Returns the exit
// code; the reason of a failure is written to `err`.
int writePagePdf(const ReportOptions& options, const ChartRequest& request, std::FILE* err);

} // namespace dormivo
