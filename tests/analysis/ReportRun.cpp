/*
 * Runs the report in-process, capturing output and error in memory streams, and returns both texts
 * with the exit code.
 */
#include "tests/analysis/ReportRun.h"

#include "tools/report/Report.h"

#include <cstdio>
#include <cstdlib>

namespace dormivo::test {

ReportOutcome runReportCollecting(const std::vector<std::string>& args) {
    ReportOutcome o;
    char* outText = nullptr;
    char* errText = nullptr;
    std::size_t outSize = 0;
    std::size_t errSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* err = open_memstream(&errText, &errSize);
    o.code = runReport(args, out, err);
    // Both streams are closed before reading, because fclose is what sets the buffer pointer and
    // size read below.
    std::fclose(out);
    std::fclose(err);
    o.out.assign(outText, outSize);
    o.err.assign(errText, errSize);
    std::free(outText);
    std::free(errText);
    return o;
}

} // namespace dormivo::test
