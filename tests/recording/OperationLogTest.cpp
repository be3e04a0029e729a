/*
 * Tests the operation log with a clock set by hand. A message is written as a bracketed local time
 * stamp whose fields are padded with blanks rather than zeros, then a colon, the message in
 * brackets and CR LF, and it reaches the file at once. The other tests check two things: opening
 * creates missing folders and appends across opens, and a log that cannot open writes nothing and
 * reports itself closed.
 */
#include "recording/OperationLog.h"

#include "platform/Clock.h"
#include "tests/recording/RecordingTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace dormivo {
namespace {

using test::readAll;
using test::secondsAt;

// One case: the name gtest shows, the seconds since 1970 set on the clock, the message logged and
// the exact bytes the file must then hold.
struct LogLineCase {
    const char* name;
    std::int64_t at;
    const char* message;
    const char* expected;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const LogLineCase& c, std::ostream* os) {
    *os << c.name;
}

class LogLineFormat : public testing::TestWithParam<LogLineCase> {};

TEST_P(LogLineFormat, PadsWithBlanksInLocalTime) {
    const LogLineCase& c = GetParam();
    QTemporaryDir dir;
    ManualClock clock;
    clock.setSeconds(c.at);
    OperationLog log(clock);
    ASSERT_TRUE(log.open(dir.filePath("ToolOperation.log")));
    log.writeLogLine(c.message);
    // Read while the log is still open: every line is flushed at once.
    EXPECT_EQ(readAll(dir.filePath("ToolOperation.log")), QByteArray(c.expected));
}

// SingleDigits shows the blank padding in every field, with month 5 as ' 5' and minute 5 as ' 5'.
// The other two cases cover two-digit fields and the turn of the year, each given with its zone
// offset: +2 in summer and +1 in winter.
INSTANTIATE_TEST_SUITE_P(
    Times, LogLineFormat,
    testing::Values(LogLineCase{"SingleDigits", secondsAt(2013, 5, 7, 9, 5, 3, 2),
                                "Enter into data monitoring page.",
                                "[2013/ 5/ 7- 9: 5: 3]:[Enter into data monitoring page.]\r\n"},
                    LogLineCase{"LastSecondOfYear", secondsAt(2013, 12, 31, 23, 59, 59, 1),
                                "Recording is stopped.",
                                "[2013/12/31-23:59:59]:[Recording is stopped.]\r\n"},
                    LogLineCase{"Midnight", secondsAt(2014, 1, 1, 0, 0, 0, 1),
                                "Program is terminated.",
                                "[2014/ 1/ 1- 0: 0: 0]:[Program is terminated.]\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperationLog, CreatesTheFolderAndAppendsAcrossOpens) {
    QTemporaryDir dir;
    const QString path = dir.filePath("User/Data/ToolOperation.log");
    // This constructor takes milliseconds, hence the seconds times 1000.
    ManualClock clock(secondsAt(2013, 5, 7, 22, 30, 15, 2) * 1000);
    OperationLog log(clock);

    ASSERT_TRUE(log.open(path));
    log.writeLogLine("Enter into data monitoring page.");
    log.writeLogLine("Press button <Data Analysis> and leave data monitoring page.");
    // An empty line is a bare CR LF with no time stamp.
    log.writeEmptyLine();
    // A second visit of the page opens again; the earlier stream must not
    // write anything twice or be lost.
    ASSERT_TRUE(log.open(path));
    log.writeLogLine("Enter into data monitoring page.");

    EXPECT_EQ(readAll(path),
              QByteArray("[2013/ 5/ 7-22:30:15]:[Enter into data monitoring page.]\r\n"
                         "[2013/ 5/ 7-22:30:15]:[Press button <Data Analysis> and leave data "
                         "monitoring page.]\r\n"
                         "\r\n"
                         "[2013/ 5/ 7-22:30:15]:[Enter into data monitoring page.]\r\n"));
}

TEST(OperationLog, WritesNothingWhenItCannotOpen) {
    QTemporaryDir dir;
    // A plain file stands where the log's folder would have to be, so the folder cannot be made
    // and open must fail.
    test::writeAll(dir.filePath("plain"), "x");
    ManualClock clock;
    OperationLog log(clock);

    EXPECT_FALSE(log.open(dir.filePath("plain/ToolOperation.log")));
    EXPECT_FALSE(log.isOpen());
    log.writeLogLine("Enter into data monitoring page.");
    log.writeEmptyLine();
    EXPECT_EQ(readAll(dir.filePath("plain")), QByteArray("x"));
}

} // namespace
} // namespace dormivo
