#pragma once

#include <cstdio>

namespace dormivo {

class AnalysisFlow;
struct ReportOptions;

// Chooses the night a picture shows through the analysis flow, as the
// analysis page chooses it: the night asked for, or the file's last, on its
// default range (the head-on-pillow stretch) or on the buckets of --range,
// spread over a chart `chartClientWidth` pixels wide. Returns the exit code:
// 0, or 2 when the file cannot be read, 64 for a night beyond the file or a
// range beyond the night; the reason is written to `err`.
int choosePictureNight(const ReportOptions& options, int chartClientWidth, AnalysisFlow& flow,
                       std::FILE* err);

} // namespace dormivo
