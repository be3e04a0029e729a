#pragma once

#include <cstdio>

namespace dormivo {

struct ChosenNight;
struct ReportOptions;

// The page Print prints for the chosen night on a screen of the --screen
// size (default 1366 x 768), as a one-page landscape A4 PDF at
// options.pagePath; its texts stay text. The file appears whole or not at
// all. Returns the exit code; the reason of a failure is written to `err`.
int writePagePdf(const ReportOptions& options, const ChosenNight& night, std::FILE* err);

} // namespace dormivo
