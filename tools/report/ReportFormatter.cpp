/*
 * Picks the formatter for options.format: JSON and CSV get their own, and Text, like any value
 * outside the switch, gets the text formatter.
 */
#include "tools/report/ReportFormatter.h"

#include "tools/report/ReportOptions.h"

namespace dormivo {

std::unique_ptr<ReportFormatter> makeReportFormatter(const ReportOptions& options) {
    switch (options.format) {
    case ReportFormat::Json:
        return makeJsonFormatter(options);
    case ReportFormat::Csv:
        return makeCsvFormatter(options);
    case ReportFormat::Text:
        break;
    }
    return makeTextFormatter(options);
}

} // namespace dormivo
