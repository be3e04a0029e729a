#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace dormivo {

struct ReportOptions;

// Exit codes of dormivo-report.
constexpr int kReportOk = 0;
constexpr int kReportCannotRead = 2;
constexpr int kReportUsageError = 64;

// Draws a picture the options ask for; returns the exit code. Pictures need
// Qt's GUI module, which the reports never load.
using PictureRun = std::function<int(const ReportOptions& options)>;

// Runs dormivo-report with the arguments after the program name, writing the
// report to `out` and messages to `err`; returns the exit code. A picture is
// handed to `pictures` once the arguments are found sound.
int runReport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
              const PictureRun& pictures = {});

} // namespace dormivo
