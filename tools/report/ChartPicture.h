#pragma once

#include <cstdio>

namespace dormivo {

struct ChosenNight;
struct ReportOptions;

// The chart view's client area of the --size (default 1270 x 560) as the
// analysis screen shows the chosen night, written as PNG or SVG to
// options.chartPath. The file appears whole or not at all. Returns the exit
// code; the reason of a failure is written to `err`.
int writeChartPicture(const ReportOptions& options, const ChosenNight& night, std::FILE* err);

} // namespace dormivo
