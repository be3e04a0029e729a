#pragma once

#include <cstdio>

namespace dormivo {

struct ChartRequest;
struct ReportOptions;

// The chart's client size of a picture: --size, or the chart's on a 1366 x
// 768 screen.
struct PictureSize;
PictureSize chartPictureSize(const ReportOptions& options);

// The chart view's client area as the analysis screen shows what the
// request asks (with --whole, the whole night across it), written as PNG or
// SVG to options.chartPath. The file appears whole or not at all. Returns
// the exit code; the reason of a failure is written to `err`.
int writeChartPicture(const ReportOptions& options, const ChartRequest& request, std::FILE* err);

} // namespace dormivo
