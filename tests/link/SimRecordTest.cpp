// The simulator and the headless recorder on real pseudo-terminals.
#include "link/PosixSerialPort.h"
#include "tests/link/ChildProcess.h"

#include <gtest/gtest.h>

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace dormivo::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode so the CRLF endings stay as written. A file that cannot be opened yields an
// empty string, which the polling loops below rely on while the recorder has not yet written its
// log.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits on CRLF and drops the terminators: "a\r\nb\r\n" gives {"a", "b"} with `from` ending at 6,
// the size. For "a\r\nb", "b" is left out and `from` stops at 3, not 4, so the expectation fails.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
        lines.push_back(text.substr(from, end - from));
    }
    EXPECT_EQ(from, text.size()) << "the file ends with a whole line";
    return lines;
}

// One sample line of a recording, split into its clock time and its bracketed values.
struct SampleLine {
    std::string time;
    std::string values; // "[level][mask][action]"
};

// Every line from `first` on must be a sample line. "[22:00:00]:[1][f0][0]" gives time "22:00:00"
// and values "[1][f0][0]", with the mask in lowercase hex.
std::vector<SampleLine> sampleLines(const std::vector<std::string>& lines, std::size_t first) {
    static const std::regex sample(R"(\[(\d\d:\d\d:\d\d)\]:(\[\d+\]\[[0-9a-f]+\]\[\d+\]))");
    std::vector<SampleLine> samples;
    for (std::size_t i = first; i < lines.size(); ++i) {
        std::smatch m;
        EXPECT_TRUE(std::regex_match(lines[i], m, sample)) << lines[i];
        samples.push_back({m[1], m[2]});
    }
    return samples;
}

// Each test gets its own folder under /tmp, removed with everything in it afterwards. Links,
// scenarios, recordings and logs all live there.
class SimRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dormivo-simrecord-XXXXXX";
        // `mkdtemp` fills in the XXXXXX of `pattern` in place, so `pattern` then holds the name of
        // the created folder.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir_ / name) << text;
    }
    // Runs the simulator at 50 frames a second with its link in the test folder and its stderr in
    // "<link>.err". It then waits for the link to appear, so a recorder started next finds the
    // port.
    std::unique_ptr<ChildProcess> startSim(const std::string& link, const std::string& scenario) {
        auto sim = std::make_unique<ChildProcess>(
            std::vector<std::string>{DORMIVO_SIM_PATH, "--link", path(link), "--hz", "50",
                                     "--scenario", scenario},
            std::vector<std::string>{}, path(link + ".err"));
        EXPECT_TRUE(sim->started());
        EXPECT_TRUE(waitForPath(path(link)));
        return sim;
    }
    // The candidate ports reach the recorder through DORMIVO_SERIAL_PORTS, and HOME points at the
    // test folder so its UserData log is written there. Its stderr goes to record.err.
    std::unique_ptr<ChildProcess> startRecord(const std::string& ports,
                                              std::vector<std::string> args) {
        args.insert(args.begin(), DORMIVO_RECORD_PATH);
        return std::make_unique<ChildProcess>(
            args,
            std::vector<std::string>{"DORMIVO_SERIAL_PORTS=" + ports, "HOME=" + dir_.string()},
            path("record.err"));
    }

    fs::path dir_;
};

TEST_F(SimRecordTest, RecordsTheFramesSentUntilTheUnplug) {
    // Each line is a time in seconds, then level, hex mask and action, or a time and "unplug".
    write("scenario.txt", "0   1 0f0 0\n"
                          "1.6 3 1f0 2\n"
                          "2.4 0 3 5\n"
                          "3.2 unplug\n");
    auto sim = startSim("pillow", path("scenario.txt"));
    auto record = startRecord(path("pillow"), {"--remark", "Night 1", path("n.gnf")});
    // The recorder ends with 3 when its port goes away, and the simulator with 0 after unplugging
    // on schedule.
    EXPECT_EQ(record->waitForExit(), 3) << readAll(path("record.err"));
    EXPECT_EQ(sim->waitForExit(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("pillow")))) << "unplugging removes the link";

    const std::string said = readAll(path("record.err"));
    EXPECT_TRUE(std::regex_search(
        said,
        std::regex(
            R"(USB connection is failed at time'\d{4}-[A-Z][a-z]{2}-\d\d \d\d:\d\d:\d\d'recording quit)")))
        << said;

    const std::vector<std::string> lines = crlfLines(readAll(path("n.gnf")));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Remarks:Night 1");
    EXPECT_TRUE(std::regex_match(
        lines[1], std::regex(R"(TAMOSTART:\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]\[1\]\[1\])")))
        << lines[1];
    // The values in the order they were sent; a mask of 0f0 is written as f0, and 3 stays 3.
    const std::vector<std::string> sent = {"[1][f0][0]", "[3][1f0][2]", "[0][3][5]"};
    // The index of the latest sent step seen so far. A step may be sampled many times, but no
    // sample may show an earlier step than one before it.
    std::size_t reached = 0;
    // Counts the lines written under each hh:mm:ss stamp. At 50 frames a second the recorder still
    // writes at most one line per 100 ms, so at most 10 lines per second.
    std::map<std::string, int> perSecond;
    for (const SampleLine& s : sampleLines(lines, 2)) {
        const auto it = std::find(sent.begin(), sent.end(), s.values);
        ASSERT_NE(it, sent.end()) << "not sent, or a filler line: " << s.values;
        const std::size_t index = static_cast<std::size_t>(it - sent.begin());
        EXPECT_GE(index, reached) << "values go back in time";
        reached = index;
        ++perSecond[s.time];
    }
    for (const auto& [second, count] : perSecond) {
        EXPECT_LE(count, 10) << "more than one line per 100 ms cycle at " << second;
    }
}

TEST_F(SimRecordTest, BusyPortIsSkippedForTheNextCandidate) {
    write("other.txt", "0 4 abc 5\n");
    auto busySim = startSim("busy", "quiet");
    auto freeSim = startSim("free", path("other.txt"));
    PosixPortOpener opener;
    // Holding the busy port open in this process makes the recorder's open of it fail. It must
    // then try the next entry of the colon-separated list.
    const PortOpenResult held = opener.open(path("busy"));
    ASSERT_NE(held.port, nullptr);

    auto record =
        startRecord(path("busy") + ":" + path("free"), {"--duration", "1", path("n.gnf")});
    EXPECT_EQ(record->waitForExit(), 0) << readAll(path("record.err"));
    EXPECT_NE(readAll(path("record.err")).find("port " + path("free") + " opened"),
              std::string::npos);

    const std::vector<std::string> lines = crlfLines(readAll(path("n.gnf")));
    ASSERT_GE(lines.size(), 3u);
    // Without --remark the first line is "Remarks:" with nothing after it.
    EXPECT_EQ(lines[0], "Remarks:");
    for (const SampleLine& s : sampleLines(lines, 2)) {
        EXPECT_EQ(s.values, "[4][abc][5]");
    }

    // The "quiet" simulator only ends on a signal. SIGTERM ends a simulator with 0, and it removes
    // its link as an unplug does.
    busySim->signal(SIGTERM);
    freeSim->signal(SIGTERM);
    EXPECT_EQ(busySim->waitForExit(), 0);
    EXPECT_EQ(freeSim->waitForExit(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(path("free")))) << "quitting is an unplug";
}

TEST_F(SimRecordTest, AFileThatTakesNoMoreLinesEndsTheRunAndSaysWhy) {
    write("scenario.txt", "0 1 0f0 0\n");
    auto sim = startSim("pillow", path("scenario.txt"));
    // Every write to /dev/full fails with ENOSPC. The recorder must then end with 2 and name the
    // file and the system's message.
    auto record = startRecord(path("pillow"), {"/dev/full"});
    EXPECT_EQ(record->waitForExit(), 2);
    EXPECT_NE(readAll(path("record.err"))
                  .find("dormivo-record: /dev/full does not take any more lines: No space left "
                        "on device\n"),
              std::string::npos)
        << readAll(path("record.err"));
}

// A process that is no longer root tries the port, as a user in the dialout
// group would; root passes the terminal's exclusive mode and would see no fault.
OpenFailure openAsNormalUser(const std::string& port) {
    const pid_t child = fork();
    if (child == 0) {
        // The group is dropped before the user, because once the user is no longer root the
        // process may not change its group. 100 marks that dropping failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(100);
        }
        PosixPortOpener opener;
        // The failure kind travels back as the exit status, so its values must fit in 0 to 255.
        _exit(static_cast<int>(opener.open(port).failure));
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that did not exit normally is also reported as 100.
    return static_cast<OpenFailure>(WIFEXITED(status) ? WEXITSTATUS(status) : 100);
}

TEST_F(SimRecordTest, AKilledRecorderLeavesThePortFreeForTheNextOne) {
    auto sim = startSim("pillow", "quiet");
    auto record = startRecord(path("pillow"), {path("n.gnf")});
    // Waits up to 3000 rounds of 10 ms, about 30 s, for the recorder to say it is recording, that
    // is, after it has opened the port.
    for (int waited = 0;
         waited < 3000 && readAll(path("record.err")).find("recording") == std::string::npos;
         ++waited) {
        poll(nullptr, 0, 10);
    }
    ASSERT_NE(readAll(path("record.err")).find("recording"), std::string::npos);
    // SIGKILL gives the recorder no chance to release the port. The checks below show that nothing
    // it set is left on the terminal.
    record->signal(SIGKILL);
    // `ChildProcess` reports death by a signal as 128 plus the signal number, as shells do.
    EXPECT_EQ(record->waitForExit(), 128 + SIGKILL);

    // The terminal itself, not the link in this test's private folder.
    const std::string terminal = fs::canonical(path("pillow")).string();
    if (geteuid() == 0) {
        // The simulator's terminal belongs to root here; let anyone in.
        ASSERT_EQ(chmod(terminal.c_str(), 0666), 0);
    }
    EXPECT_EQ(openAsNormalUser(terminal), OpenFailure::None);
    // Opens through the link. O_NOCTTY keeps the terminal from becoming this process's controlling
    // terminal, and O_NONBLOCK keeps the open from waiting.
    const int fd = open(path("pillow").c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    int exclusive = -1;
    // TIOCGEXCL reads whether the terminal is in exclusive mode; 0 means a further open is let in.
    EXPECT_EQ(ioctl(fd, TIOCGEXCL, &exclusive), 0);
    EXPECT_EQ(exclusive, 0);
    close(fd);
}

// systemd stops a service with SIGTERM: the waiting schedule ends at once,
// cleanly, with its closing lines in the operation log.
TEST_F(SimRecordTest, SigtermEndsAWaitingScheduleWithItsClosingLines) {
    // A day ahead (86400 s), so the 22:00 start cannot arrive while the test runs and the recorder
    // stays waiting.
    const std::time_t tomorrow = std::time(nullptr) + 86400;
    std::tm day{};
    localtime_r(&tomorrow, &day);
    char from[16];
    std::strftime(from, sizeof from, "%Y-%m-%d", &day);

    auto sim = startSim("pillow", "quiet");
    auto record =
        startRecord(path("pillow"), {"--schedule", "22:00-06:30", "--from", from, path("n.gnf")});
    for (int waited = 0;
         waited < 3000 &&
         readAll(path("record.err")).find("waiting for the start time") == std::string::npos;
         ++waited) {
        poll(nullptr, 0, 10);
    }
    // SIGTERM is sent only after the log says it is waiting, or after about 30 s if it never does.
    record->signal(SIGTERM);
    EXPECT_EQ(record->waitForExit(), 0) << readAll(path("record.err"));

    // Strips stamps such as "[2013/ 5/ 1-22: 0: 0]:", whose fields may be padded with a space
    // instead of a leading zero, so the lines can be compared as fixed text.
    static const std::regex stamp(R"(\[\d{4}/[ \d]\d/[ \d]\d-[ \d]\d:[ \d]\d:[ \d]\d\]:)");
    std::vector<std::string> lines;
    for (const std::string& line : crlfLines(readAll(dir_ / "UserData" / "ToolOperation.log"))) {
        lines.push_back(std::regex_replace(line, stamp, ""));
    }
    // The final empty string means the log ends with an empty CRLF line.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"[Press <start> to start schedule.]",
                                        "[Schedule is started.]", "[Program is terminated.]", ""}));
    EXPECT_FALSE(fs::exists(path("n.gnf"))) << "nothing was recorded";
}

} // namespace
} // namespace dormivo::test
