#pragma once

#include <cstdio>

namespace dormivo {

struct ReportOptions;

// dormivo-report --report: the report of the period of --from and --to (all
// nights without them) as a PDF at options.reportPath, on the paper of
// --paper (A4), with each night's page after it for --nights; the nights'
// pages are printed as from a screen of 1366 x 768. The file appears whole or
// not at all. Returns the exit code; the reason of a failure is written to
// `err`.
int writeReportPdf(const ReportOptions& options, std::FILE* err);

} // namespace dormivo
