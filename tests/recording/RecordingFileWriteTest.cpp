/*
 * Tests how RecordingFile writes. It covers byte-exact header, sample and remarks lines, the log
 * lines of open and close, and the waits and retry at close after a failed write. It also covers
 * recovery when the disk fills or an earlier run tore the file, periodic syncs on another thread,
 * and samples arriving from another thread during a close. Each test uses a RecordingBench, whose
 * clock stands still and whose wait only notes its argument. The tests that need the wait or the
 * syncs to act build their own RecordingFile from the bench's clock, log and default path.
 */
#include "recording/RecordingFile.h"

#include "tests/recording/RecordingTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

namespace dormivo {
namespace {

using test::readAll;
using test::RecordingBench;
using test::secondsAt;

// A hand-started recording with a remark is followed by a scheduled one appended to the same file.
// The second open reports that the file existed, writes no remark and starts its own header after
// the first block.
TEST(RecordingFileWrite, WorkedExampleAndASecondRecording) {
    RecordingBench bench;
    const QString path = bench.path("night.gnf");
    // The last argument of secondsAt is the zone offset, +2 for a May date in summer time, so the
    // file shows 09:05:03.
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 9, 5, 3, 2));

    const RecordingFileOpen first = bench.file.open(path, StartedBy::Hand);
    ASSERT_TRUE(first.open);
    EXPECT_FALSE(first.existed);
    bench.file.writeRemarksLine(QStringLiteral("Night 1"));
    bench.file.writeHeaderLine();
    // A sample takes a level, a mask and an action. The mask is written in lowercase hex without
    // leading zeros, so 0x1f0 shows as 1f0 and 0x000 as 0.
    EXPECT_TRUE(bench.file.writeSampleLine(0, 0x000, 0));
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 9, 5, 4, 2));
    EXPECT_TRUE(bench.file.writeSampleLine(3, 0x1f0, 0));
    EXPECT_TRUE(bench.file.writeSampleLine(3, 0x1f0, 2));
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 9, 31, 40, 2));
    EXPECT_TRUE(bench.file.writeSampleLine(8, 0xfff, 8));

    const QByteArray firstBlock = "Remarks:Night 1\r\n"
                                  "TAMOSTART:[2013-05-07 09:05:03][1][1]\r\n"
                                  "[09:05:03]:[0][0][0]\r\n"
                                  "[09:05:04]:[3][1f0][0]\r\n"
                                  "[09:05:04]:[3][1f0][2]\r\n"
                                  "[09:31:40]:[8][fff][8]\r\n";
    // Read before closing: each sample carries everything before it to disk.
    EXPECT_EQ(readAll(path), firstBlock);
    bench.file.close();

    bench.clock.setSeconds(secondsAt(2013, 5, 7, 22, 30, 15, 2));
    // The clock now stands at 22:30:15, so the appended header carries the new start time while
    // the first block stays untouched.
    const RecordingFileOpen second = bench.file.open(path, StartedBy::Schedule);
    ASSERT_TRUE(second.open);
    EXPECT_TRUE(second.existed);
    bench.file.writeHeaderLine();
    EXPECT_TRUE(bench.file.writeSampleLine(1, 0x003, 0));
    bench.file.close();

    EXPECT_EQ(readAll(path), firstBlock + "TAMOSTART:[2013-05-07 22:30:15][1][1]\r\n"
                                          "[22:30:15]:[1][3][0]\r\n");
    // Each open logs the path in angle brackets and each plain close logs one fixed line. Remarks,
    // headers and samples add nothing to the log.
    EXPECT_EQ(bench.logged(), (std::vector<std::string>{
                                  "Data recording file <" + path.toStdString() + "> is opened.",
                                  "Data recording file is closed.",
                                  "Data recording file <" + path.toStdString() + "> is opened.",
                                  "Data recording file is closed."}));
}

// A line case: the clock time, whether to write a header instead of a sample, the sample's three
// values and the file's expected bytes.
struct LineCase {
    const char* name;
    std::int64_t at;
    bool header;
    std::uint8_t level;
    std::uint16_t mask;
    std::uint8_t action;
    const char* expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingLineFormat : public testing::TestWithParam<LineCase> {};

TEST_P(RecordingLineFormat, IsByteExact) {
    const LineCase& c = GetParam();
    RecordingBench bench;
    const QString path = bench.path("line.gnf");
    bench.clock.setSeconds(c.at);
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    if (c.header)
        bench.file.writeHeaderLine();
    else
        EXPECT_TRUE(bench.file.writeSampleLine(c.level, c.mask, c.action));
    bench.file.close();
    EXPECT_EQ(readAll(path), QByteArray(c.expected));
}

// In every case headers zero-pad the date and time and end in [1][1]. Samples show only the
// zero-padded time of day, then level and action in decimal and the mask in hex, so 255, 0x100 and
// 200 give [255][100][200].
INSTANTIATE_TEST_SUITE_P(
    Lines, RecordingLineFormat,
    testing::Values(LineCase{"HeaderSingleDigits", secondsAt(2013, 5, 7, 9, 5, 3, 2), true, 0, 0, 0,
                             "TAMOSTART:[2013-05-07 09:05:03][1][1]\r\n"},
                    LineCase{"HeaderMidnight", secondsAt(2014, 1, 1, 0, 0, 0, 1), true, 0, 0, 0,
                             "TAMOSTART:[2014-01-01 00:00:00][1][1]\r\n"},
                    LineCase{"HeaderTwoDigits", secondsAt(2013, 12, 31, 23, 59, 59, 1), true, 0, 0,
                             0, "TAMOSTART:[2013-12-31 23:59:59][1][1]\r\n"},
                    LineCase{"SampleQuiet", secondsAt(2013, 5, 8, 0, 0, 9, 2), false, 0, 0x000, 0,
                             "[00:00:09]:[0][0][0]\r\n"},
                    LineCase{"SampleAllSensors", secondsAt(2013, 12, 31, 23, 59, 59, 1), false, 5,
                             0xfff, 1, "[23:59:59]:[5][fff][1]\r\n"},
                    LineCase{"SampleMaskWithoutLeadingZeros", secondsAt(2013, 5, 7, 10, 0, 0, 2),
                             false, 1, 0x00a, 2, "[10:00:00]:[1][a][2]\r\n"},
                    LineCase{"SampleFiller", secondsAt(2013, 5, 7, 9, 31, 40, 2), false, 8, 0xfff,
                             8, "[09:31:40]:[8][fff][8]\r\n"},
                    LineCase{"SampleWideValues", secondsAt(2013, 5, 7, 1, 2, 3, 2), false, 255,
                             0x100, 200, "[01:02:03]:[255][100][200]\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A remark case: the typed text and the bytes encodeRemark must give for it.
struct RemarkCase {
    const char* name;
    QString remark;
    QByteArray expected;
};

void PrintTo(const RemarkCase& c, std::ostream* os) {
    *os << c.name;
}

class RemarkEncoding : public testing::TestWithParam<RemarkCase> {};

TEST_P(RemarkEncoding, KeepsLatin1AndMarksTheRest) {
    EXPECT_EQ(encodeRemark(GetParam().remark), GetParam().expected);
}

// A character that fits in Latin-1 stays as one byte. Any other becomes one '?', including NUL and
// a character beyond the basic plane, which a QString holds as two UTF-16 units. A CR LF or a bare
// LF becomes CR CR LF, a lone CR stays, and an empty remark gives no bytes.
INSTANTIATE_TEST_SUITE_P(
    Remarks, RemarkEncoding,
    testing::Values(RemarkCase{"Plain", QStringLiteral("Night 1"), "Night 1"},
                    RemarkCase{"Latin1Letter", QStringLiteral(u"Gr\u00fcn"), "Gr\xfcn"},
                    RemarkCase{"CjkLetter", QStringLiteral(u"a\u4e2db"), "a?b"},
                    RemarkCase{"BeyondTheBasicPlane", QStringLiteral(u"a\U0001F600b"), "a?b"},
                    RemarkCase{"Nul", QString(QStringLiteral(u"a\0b")), "a?b"},
                    RemarkCase{"TypedCrLf", QStringLiteral("one\r\ntwo"), "one\r\r\ntwo"},
                    RemarkCase{"EditorLf", QStringLiteral("one\ntwo"), "one\r\r\ntwo"},
                    RemarkCase{"LoneCr", QStringLiteral("a\rb"), "a\rb"},
                    RemarkCase{"Empty", QString(), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The line is 'Remarks:', the encoded remark and a CR LF. So the first line of a two-line remark
// ends in CR CR LF and only the last in CR LF, the form checkRecordingFile reads back as leading
// text.
TEST(RecordingFileWrite, RemarksLineFramesTheRemark) {
    RecordingBench bench;
    const QString path = bench.path("remark.gnf");
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    bench.file.writeRemarksLine(QStringLiteral(u"\u00fc one\r\n\u4e2d two"));
    bench.file.close();
    EXPECT_EQ(readAll(path), QByteArray("Remarks:\xfc one\r\r\n? two\r\n"));
}

// An empty remark still writes 'Remarks:' and its line end before the header.
TEST(RecordingFileWrite, EmptyRemarkStillWritesItsLine) {
    RecordingBench bench;
    const QString path = bench.path("empty-remark.gnf");
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 9, 5, 3, 2));
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    bench.file.writeRemarksLine(QString());
    bench.file.writeHeaderLine();
    bench.file.close();
    EXPECT_EQ(readAll(path), QByteArray("Remarks:\r\nTAMOSTART:[2013-05-07 09:05:03][1][1]\r\n"));
}

// A close case: whether a file is opened first, the reason passed to close and the log line
// expected last.
struct CloseCase {
    const char* name;
    bool fileOpen;
    RecordingFile::CloseReason reason;
    const char* logged;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordingFileClose : public testing::TestWithParam<CloseCase> {};

TEST_P(RecordingFileClose, LogsTheMatchingLine) {
    const CloseCase& c = GetParam();
    RecordingBench bench;
    if (c.fileOpen) {
        ASSERT_TRUE(bench.file.open(bench.path("close.gnf"), StartedBy::Hand).open);
    }
    bench.file.close(c.reason);
    EXPECT_FALSE(bench.file.isOpen());
    ASSERT_FALSE(bench.logged().empty());
    EXPECT_EQ(bench.logged().back(), c.logged);
    // Only closing an open file waits, once for 1000 ms. The log line depends on the reason alone
    // and is written even when nothing was open.
    EXPECT_EQ(bench.waits, c.fileOpen ? std::vector<int>{1000} : std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RecordingFileClose,
    testing::Values(CloseCase{"Stop", true, RecordingFile::CloseReason::Stop,
                              "Data recording file is closed."},
                    CloseCase{"ProgramQuit", true, RecordingFile::CloseReason::ProgramQuit,
                              "Data recording file is closed(Due to program quit)."},
                    CloseCase{"NothingOpen", false, RecordingFile::CloseReason::Stop,
                              "Data recording file is closed."},
                    CloseCase{"NothingOpenAtQuit", false, RecordingFile::CloseReason::ProgramQuit,
                              "Data recording file is closed(Due to program quit)."}),
    [](const auto& info) { return std::string(info.param.name); });

// closeSilently shuts the file without a close line, so the log holds only the open's line.
TEST(RecordingFileWrite, CloseSilentlyLeavesNoLogLine) {
    RecordingBench bench;
    const QString path = bench.path("silent.gnf");
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    bench.file.writeHeaderLine();
    bench.file.closeSilently();
    EXPECT_FALSE(bench.file.isOpen());
    EXPECT_TRUE(readAll(path).startsWith("TAMOSTART:"));
    EXPECT_EQ(bench.logged(), std::vector<std::string>{"Data recording file <" +
                                                       path.toStdString() + "> is opened."});
}

// /dev/full accepts the open but fails every write for lack of space, so each sample reports
// false.
TEST(RecordingFileWrite, FullDeviceIsReportedAndTheCloseIsNotLogged) {
    RecordingBench bench;
    ASSERT_TRUE(bench.file.open(QStringLiteral("/dev/full"), StartedBy::Hand).open);
    bench.file.writeHeaderLine();
    EXPECT_FALSE(bench.file.writeSampleLine(1, 0x1, 0));
    EXPECT_FALSE(bench.file.writeSampleLine(1, 0x1, 0));

    bench.file.close();
    EXPECT_FALSE(bench.file.isOpen());
    // A close after a failed write waits 1000 ms and then 500 more. It logs no close line, because
    // the retry fails on /dev/full as well.
    EXPECT_EQ(bench.waits, (std::vector<int>{1000, 500}));
    EXPECT_EQ(bench.logged(),
              std::vector<std::string>{"Data recording file </dev/full> is opened."});
    // Nothing is open any more: the worker's next line is no error.
    EXPECT_TRUE(bench.file.writeSampleLine(1, 0x1, 0));
}

// Lowers the size a file of this process may reach, as a disk that fills up
// would, until it goes out of scope.
class FileSizeLimit {
public:
    // Saves the current limits and ignores SIGXFSZ, whose default action would end the process.
    // Writes past the lowered soft limit then fail with EFBIG instead.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower = saved_;
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    // Restores the saved limits and the SIGXFSZ handler that was in place before.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    // Not copyable, since each copy's destructor would restore the limits again.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(RecordingFileWrite, ALineCutShortIsCompletedByTheRetryOnClose) {
    RecordingBench bench;
    const QString path = bench.path("filling.gnf");
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 9, 5, 3, 2));
    std::optional<FileSizeLimit> limit;
    std::vector<int> waits;
    // Room comes back while the close waits for its retry.
    RecordingFile file(bench.clock, bench.log, bench.defaultPath(), [&](int ms) {
        waits.push_back(ms);
        limit.reset();
    });
    ASSERT_TRUE(file.open(path, StartedBy::Hand).open);
    const QByteArray expected = "TAMOSTART:[2013-05-07 09:05:03][1][1]\r\n"
                                "[09:05:03]:[3][1f0][2]\r\n";

    limit.emplace(50); // the header fits, the sample line does not
    file.writeHeaderLine();
    EXPECT_FALSE(file.writeSampleLine(3, 0x1f0, 2));
    // Only the header is on disk: none of the 11 bytes that would still have fitted were written.
    EXPECT_EQ(readAll(path), expected.left(expected.indexOf('\n') + 1)) << "no torn line";

    file.close();
    EXPECT_EQ(waits, (std::vector<int>{1000, 500}));
    EXPECT_EQ(readAll(path), expected);
    EXPECT_EQ(bench.logged().back(), "Data recording file is closed.");
}

// The limit is header, one sample and 10 spare bytes, here 39 + 23 + 10 = 72, so the second
// 23-byte sample cannot fit whole. The file must keep only whole lines and report EFBIG. The next
// open, outside the limit, must clear that error and start a new header.
TEST(RecordingFileWrite, AFullDiskLeavesOnlyWholeLinesAndTheNextRecordingStartsItsOwn) {
    RecordingBench bench;
    const QString path = bench.path("full.gnf");
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 13, 5, 33, 2));
    const QByteArray header = "TAMOSTART:[2013-05-07 13:05:33][1][1]\r\n";
    const QByteArray sample = "[13:05:33]:[1][f0][0]\r\n";
    {
        FileSizeLimit limit(header.size() + sample.size() + 10);
        ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
        bench.file.writeHeaderLine();
        EXPECT_TRUE(bench.file.writeSampleLine(1, 0xf0, 0));
        EXPECT_FALSE(bench.file.writeSampleLine(1, 0xf0, 0));
        // writeError keeps the errno of the last failed write, here the EFBIG from the lowered
        // file-size limit.
        EXPECT_EQ(bench.file.writeError(), EFBIG);
        bench.file.close(); // the retry finds the disk still full
        EXPECT_EQ(readAll(path), header + sample);
    }
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    // A fresh open starts with no error left over from the full disk.
    EXPECT_EQ(bench.file.writeError(), 0);
    bench.file.writeHeaderLine();
    EXPECT_TRUE(bench.file.writeSampleLine(1, 0xf0, 0));
    bench.file.close();
    EXPECT_EQ(readAll(path), header + sample + header + sample);
}

// If an earlier file ends inside a line, including between CR and LF, it gets just the missing
// line-end bytes before the new header. A file of whole lines, or an empty one, gets nothing
// extra.
TEST(RecordingFileWrite, AFileTornByACrashGetsALineEndBeforeTheNextHeader) {
    RecordingBench bench;
    bench.clock.setSeconds(secondsAt(2013, 5, 7, 13, 5, 33, 2));
    const QByteArray header = "TAMOSTART:[2013-05-07 13:05:33][1][1]\r\n";
    const QByteArray sample = "[13:05:33]:[1][f0][0]\r\n";
    const struct {
        const char* name;
        QByteArray before;
        QByteArray between;
    } cases[] = {
        {"torn mid-line", header + "[13:05:3", "\r\n"},
        {"torn between CR and LF", header + "[13:05:33]:[1][f0][0]\r", "\n"},
        {"whole lines", header + sample, ""},
        {"empty", "", ""},
    };
    // Each case writes its own file, so no case sees another's content.
    for (const auto& c : cases) {
        const QString path = bench.path(QString::fromLatin1(c.name) + ".gnf");
        test::writeAll(path, c.before);
        ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open) << c.name;
        bench.file.writeHeaderLine();
        EXPECT_TRUE(bench.file.writeSampleLine(1, 0xf0, 0)) << c.name;
        bench.file.close();
        EXPECT_EQ(readAll(path), c.before + c.between + header + sample) << c.name;
    }
}

// Notes every sync asked for: on which thread, and of which file.
class SyncNotes {
public:
    // Builds sync settings for a RecordingFile: the interval plus a sync function that notes the
    // calling thread and the inode behind the descriptor it is given, then reports success with 0.
    FileSyncSettings settings(std::chrono::milliseconds interval) {
        return {interval, [this](int fd) {
                    // The descriptor's inode names the file without its path;
                    // allOfFileOffThisThread compares it with the inode at the recording's path.
                    struct stat st {};
                    ::fstat(fd, &st);
                    std::lock_guard lock(mutex_);
                    calls_.push_back({std::this_thread::get_id(), st.st_ino});
                    return 0;
                }};
    }
    std::size_t count() const {
        std::lock_guard lock(mutex_);
        return calls_.size();
    }
    // Every sync so far was of this file and ran on another thread than this one.
    bool allOfFileOffThisThread(const QString& path) const {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        std::lock_guard lock(mutex_);
        // With no syncs noted yet, the answer is true.
        for (const auto& [thread, inode] : calls_) {
            if (thread == std::this_thread::get_id() || inode != st.st_ino)
                return false;
        }
        return true;
    }
    // Waits (within a generous guard, not a timing) until more than `n` syncs came.
    bool waitForMoreThan(std::size_t n) const {
        // 10000 tries of 1 ms each bound the wait to about ten seconds.
        for (int i = 0; i < 10000 && count() <= n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return count() > n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::thread::id, ino_t>> calls_;
};

// With a 20 ms interval, syncs must come while samples arrive and one more must follow the close.
// Each sync must be of the recording file and run on a thread other than the test's.
TEST(RecordingFileSync, WhileLinesComeInAndAtTheCloseOnAThreadOfItsOwn) {
    RecordingBench bench;
    const QString path = bench.path("synced.gnf");
    SyncNotes syncs;
    RecordingFile file(
        bench.clock, bench.log, bench.defaultPath(), [](int) {},
        syncs.settings(std::chrono::milliseconds(20)));
    ASSERT_TRUE(file.open(path, StartedBy::Hand).open);
    file.writeHeaderLine();
    // Writes a sample each millisecond until the first sync arrives, giving up after 10000 tries.
    for (int i = 0; i < 10000 && syncs.count() == 0; ++i) {
        ASSERT_TRUE(file.writeSampleLine(1, 0xf0, 0));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(syncs.count(), 0u) << "never synced while recording";
    const std::size_t beforeClose = syncs.count();
    file.close();
    // The close's sync may arrive after close returns, hence the wait.
    EXPECT_TRUE(syncs.waitForMoreThan(beforeClose)) << "not synced at the close";
    EXPECT_TRUE(syncs.allOfFileOffThisThread(path));
}

// With an hour's interval, none of 100 samples triggers a sync. The count is taken after the file
// has gone out of scope and must be exactly the close's one sync.
TEST(RecordingFileSync, NoMoreThanOnceAnInterval) {
    RecordingBench bench;
    const QString path = bench.path("hourly.gnf");
    SyncNotes syncs;
    {
        RecordingFile file(
            bench.clock, bench.log, bench.defaultPath(), [](int) {},
            syncs.settings(std::chrono::hours(1)));
        ASSERT_TRUE(file.open(path, StartedBy::Hand).open);
        file.writeHeaderLine();
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(file.writeSampleLine(1, 0xf0, 0));
        EXPECT_EQ(syncs.count(), 0u);
        file.close();
    }
    EXPECT_EQ(syncs.count(), 1u) << "the close's sync, and that one only";
    EXPECT_TRUE(syncs.allOfFileOffThisThread(path));
}

// A worker writes 5000 samples while the main thread closes. The file must not change once close
// returns, and every line between the header and the final line end must be a whole sample.
TEST(RecordingFileWrite, SamplesFromAnotherThreadNeverLandHalfOrAfterClose) {
    RecordingBench bench;
    const QString path = bench.path("threads.gnf");
    ASSERT_TRUE(bench.file.open(path, StartedBy::Hand).open);
    bench.file.writeHeaderLine();

    std::thread worker([&] {
        for (int i = 0; i < 5000; ++i)
            bench.file.writeSampleLine(3, 0x1f0, 2);
    });
    // The close races with the worker. A sample written after it finds nothing open and is
    // dropped, which the comparison after join checks.
    bench.file.close();
    const QByteArray atClose = readAll(path);
    worker.join();

    EXPECT_EQ(readAll(path), atClose);
    // Splitting on LF leaves each line with its CR, and the last piece is empty when the file ends
    // in a line end.
    const QList<QByteArray> lines = atClose.split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.front().startsWith("TAMOSTART:"));
    EXPECT_TRUE(lines.back().isEmpty());
    // The clock stands at 1970-01-01 00:00 UTC, 01:00 in the pinned zone.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i)
        ASSERT_EQ(lines[i], QByteArray("[01:00:00]:[3][1f0][2]\r")) << "line " << i;
}

} // namespace
} // namespace dormivo
