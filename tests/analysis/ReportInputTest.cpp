#include "tests/analysis/AnalysisFixtures.h"
#include "tests/analysis/ReportRun.h"
#include "tools/report/Report.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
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

// A pipe that keeps coming: a night, the marker of the next one, then that
// night's sample lines up to a bound far beyond what a reader holds at once.
// Read as it comes, the first night's report is done once the second marker
// has passed; taken in whole first, the report would wait for every byte.
TEST(ReportInput, APipeIsReadAsItComesNotTakenInWhole) {
    const std::string head = "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n"
                             "[22:00:00]:[3][1f0][2]\r\n"
                             "[22:00:40]:[0][f][0]\r\n"
                             "TAMOSTART:[2013-05-08 22:00:00][1][1]\r\n";
    std::string samples;
    while (samples.size() < 65536)
        samples += "[22:00:01]:[1][1f0][0]\r\n";
    constexpr std::size_t kBound = std::size_t{64} << 20;

    const test::TempFile file(head);
    const Outcome named = report({"--format", "csv", "--night", "0", file.path()});
    ASSERT_EQ(named.code, kReportOk) << named.err;

    // The writer learns from a failed write, not from a signal, that the
    // report has stopped reading.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    std::atomic<std::size_t> written{0};
    std::thread writer([&] {
        const auto put = [&](const std::string& bytes) {
            for (std::size_t done = 0; done < bytes.size();) {
                const ssize_t n = write(pipeEnds[1], bytes.data() + done, bytes.size() - done);
                if (n <= 0)
                    return false;
                done += static_cast<std::size_t>(n);
                written += static_cast<std::size_t>(n);
            }
            return true;
        };
        if (put(head))
            while (written < kBound && put(samples)) {
            }
        close(pipeEnds[1]);
    });
    Outcome streamed;
    std::size_t writtenWhenDone = 0;
    {
        StandardInputFrom input(pipeEnds[0]);
        streamed = report({"--format", "csv", "--night", "0", "-"});
        writtenWhenDone = written;
    }
    close(pipeEnds[0]);
    writer.join();
    std::signal(SIGPIPE, previous);

    EXPECT_EQ(streamed.code, kReportOk) << streamed.err;
    EXPECT_EQ(streamed.out, named.out);
    // A block of the reader and what the pipe buffers, not the whole bound.
    EXPECT_LT(writtenWhenDone, kBound / 8);
}

} // namespace
} // namespace dormivo
