#include "tests/analysis/AnalysisFixtures.h"
#include "tests/analysis/ReportRun.h"
#include "tools/report/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dormivo {
namespace {

using Outcome = test::ReportOutcome;

Outcome report(const std::vector<std::string>& args) {
    return test::runReportCollecting(args);
}

// Standard input taken from another descriptor until it goes out of scope.
class StandardInputFrom {
public:
    explicit StandardInputFrom(int fd) : saved_(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StandardInputFrom() {
        dup2(saved_, STDIN_FILENO);
        close(saved_);
    }
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

private:
    int saved_;
};

TEST(ReportInput, WhatIsNotARegularFileIsRefusedAtOnce) {
    char pattern[] = "/tmp/dormivo-report-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string fifo = dir + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Read without end, waited on without end, and read as nothing.
    for (const std::string& file : {std::string("/dev/zero"), fifo, dir}) {
        const Outcome o = report({file});
        EXPECT_EQ(o.code, kReportCannotRead) << file;
        EXPECT_EQ(o.err, "dormivo-report: " + file + " is not a regular file\n");
        EXPECT_TRUE(o.out.empty()) << file;
    }
    unlink(fifo.c_str());
    rmdir(dir.c_str());
}

TEST(ReportInput, DashReadsStandardInputWhetherFileOrPipe) {
    const std::string path = test::fixturePath("three_nights.gnf");
    const Outcome named = report({"--format", "csv", path});
    ASSERT_EQ(named.code, kReportOk) << named.err;

    const int file = open(path.c_str(), O_RDONLY);
    ASSERT_GE(file, 0);
    {
        StandardInputFrom input(file);
        const Outcome o = report({"--format", "csv", "-"});
        EXPECT_EQ(o.code, kReportOk) << o.err;
        EXPECT_EQ(o.out, named.out);
    }
    close(file);

    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_LT(text.size(), 65536u) << "the fixture must fit the pipe's buffer";
    ASSERT_EQ(write(pipeEnds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(pipeEnds[1]);
    {
        StandardInputFrom input(pipeEnds[0]);
        const Outcome o = report({"--format", "csv", "-"});
        EXPECT_EQ(o.code, kReportOk) << o.err;
        EXPECT_EQ(o.out, named.out);
    }
    close(pipeEnds[0]);

    const int device = open("/dev/zero", O_RDONLY);
    {
        StandardInputFrom input(device);
        const Outcome o = report({"-"});
        EXPECT_EQ(o.code, kReportCannotRead);
        EXPECT_EQ(o.err, "dormivo-report: standard input is not a regular file or a pipe\n");
    }
    close(device);
}

} // namespace
} // namespace dormivo
