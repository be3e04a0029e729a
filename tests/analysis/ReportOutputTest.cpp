// A report that cannot reach its output must say so and fail, never leave a
// cut or empty file behind an exit status of success.
#include "tests/analysis/AnalysisFixtures.h"
#include "tools/report/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dormivo {
namespace {

struct FullOutputCase {
    const char* name;
    std::vector<std::string> args;
    // Unbuffered, the first write fails rather than the flush at the end.
    bool unbuffered;
};

TEST(ReportOutput, AFullDiskEndsInCannotWrite) {
    const std::string path = test::fixturePath("three_nights.gnf");
    const FullOutputCase cases[] = {
        {"text", {path}, false},
        {"csv", {"--format", "csv", path}, false},
        {"csv of one night", {"--format", "csv", "--night", "1", path}, false},
        {"json with detail", {"--format", "json", "--detail", path}, false},
        {"list", {"--list", path}, false},
        {"text unbuffered", {path}, true},
        {"help", {"--help"}, false},
    };
    for (const FullOutputCase& c : cases) {
        std::FILE* full = std::fopen("/dev/full", "w");
        ASSERT_NE(full, nullptr);
        if (c.unbuffered)
            std::setvbuf(full, nullptr, _IONBF, 0);
        char* errText = nullptr;
        std::size_t errSize = 0;
        std::FILE* err = open_memstream(&errText, &errSize);
        const int code = runReport(c.args, full, err);
        std::fclose(err);
        const std::string message(errText, errSize);
        std::free(errText);
        std::fclose(full);
        EXPECT_EQ(code, kReportCannotRead) << c.name;
        EXPECT_EQ(message,
                  "dormivo-report: cannot write standard output: No space left on device\n")
            << c.name;
    }
}

} // namespace
} // namespace dormivo
