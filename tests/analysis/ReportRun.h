#pragma once

#include <string>
#include <vector>

namespace dormivo::test {

// What one in-process run of dormivo-report wrote and returned.
struct ReportOutcome {
    int code = -1;
    std::string out;
    std::string err;
};

ReportOutcome runReportCollecting(const std::vector<std::string>& args);

} // namespace dormivo::test
