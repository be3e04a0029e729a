// A start that finds no file to record into must not look like a recording:
// it is refused with the files and the reasons, and the page stays Idle.
#include "recording/control/OpenRefusal.h"
#include "tests/control/ScheduleFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>

namespace dormivo::test {
namespace {

using Lines = std::vector<std::string>;

// Neither the chosen file nor the default file can be made: below each lies
// a plain file where a folder should be.
class StartRefusalTest : public ScheduleFixture {
protected:
    // Plain files named blocked and UserData make both the typed path and the default path fail
    // with ENOTDIR, which is the "(Not a directory)" that refusalLine expects for each. The ASSERT
    // ends SetUp early if a file cannot be made.
    void SetUp() override {
        ScheduleFixture::SetUp();
        for (const char* name : {"blocked", "UserData"}) {
            QFile f(bench.path(QString::fromLatin1(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Remarks are filled so the tests can check that a refusal gives the remarks field back
        // enabled.
        bench.page.fileBox = typed();
        bench.page.remarks = QStringLiteral("Night 1");
    }
    QString typed() const { return bench.path(QStringLiteral("blocked/night.gnf")); }
    // The log form of one failed file: the path in angle brackets, then the system text for the
    // error.
    std::string logged(const QString& path) const {
        return "<" + path.toStdString() + "> (Not a directory)";
    }
    // The whole log line of the refusal under a given timestamp, naming the typed file first and
    // the default file second.
    std::string refusalLine(const char* stamp) const {
        return std::string("[") + stamp +
               "]:[Recording is not started - Error, no file can be opened: " + logged(typed()) +
               ", default file " + logged(bench.defaultPath()) + "]";
    }
    // The user-facing text gives the same ENOTDIR as "the folder does not exist", unlike the
    // system wording in the log.
    QString message() const {
        return QStringLiteral("Recording is not started: ") + typed() +
               QStringLiteral(" can not be opened (the folder does not exist), nor can the default "
                              "file ") +
               bench.defaultPath() + QStringLiteral(" (the folder does not exist).");
    }
    // The page as START found it, but for what the start logged.
    void expectIdleAsBefore() {
        EXPECT_EQ(bench.control.state(), PageState::Idle);
        EXPECT_FALSE(bench.link.recordingActive.load());
        EXPECT_FALSE(bench.file.isOpen());
        EXPECT_EQ(bench.page.buttonText, QStringLiteral("START"));
        // The lamp label is compared with its leading spaces.
        EXPECT_EQ(bench.page.lampLabel, QStringLiteral("   USB"));
        EXPECT_EQ(bench.page.fileBox, typed());
        EXPECT_TRUE(bench.page.fileBoxEnabled);
        EXPECT_TRUE(bench.page.pickersEnabled);
        EXPECT_FALSE(bench.page.countdown);
        EXPECT_TRUE(bench.page.running(PageTimer::Idle));
        // Only one timer is due, the Idle one, so no countdown or schedule timer is left behind.
        EXPECT_EQ(bench.page.timerDue.size(), 1u);
    }
    // The one message the refusal showed.
    void expectWarning(const QString& text) {
        // ASSERT keeps the checks below from indexing an empty message list.
        ASSERT_EQ(bench.page.messages.size(), 1u);
        EXPECT_EQ(bench.page.messages[0].text, text);
        EXPECT_EQ(bench.page.messages[0].caption, QStringLiteral("WARNING"));
        EXPECT_EQ(bench.page.messages[0].icon, MessageIcon::Warning);
    }
};

// Start 21:00 pressed at 21:30 means record at once. The log shows the open attempt and the
// refusal stamped two seconds after the press.
TEST_F(StartRefusalTest, StartByHandIntoNoFileIsRefused) {
    pressStart(pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0}), {2013, 5, 7},
               {21, 30, 0});

    expectIdleAsBefore();
    expectWarning(message());
    // Checked here only, because the scheduled refusal below does not set this expectation.
    EXPECT_TRUE(bench.page.remarksEnabled);
    EXPECT_EQ(bench.logLines(),
              (Lines{
                  "[2013/ 5/ 7-21:30: 0]:[Press <start> to start recording.]",
                  "[2013/ 5/ 7-21:30: 2]:[Data recording file can not be opened - Error, in order "
                  "to avoid data missing, open default file <test.gnf> for recording]",
                  refusalLine("2013/ 5/ 7-21:30: 2"),
              }));

    // START works again once a file can be opened.
    bench.page.fileBox = bench.path(QStringLiteral("night.gnf"));
    // Same bench, no reset: the refusal left nothing that blocks a second START once the file box
    // names a path that can be opened.
    bench.control.startStopClicked();
    EXPECT_EQ(bench.control.state(), PageState::Recording);
    EXPECT_TRUE(bench.link.recordingActive.load());
}

// Pressed at 18:00 for a 22:00 start, so the page first waits. runUntil carries it past the
// trigger, where the refusal cancels the whole schedule.
TEST_F(StartRefusalTest, ScheduledStartIntoNoFileCancelsTheSchedule) {
    pressStart(pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0}), {2013, 5, 7},
               {18, 0, 0});
    ASSERT_EQ(bench.control.state(), PageState::ScheduleWaiting);
    bench.runUntil(2013, 5, 7, 22, 0, 5);

    expectIdleAsBefore();
    // The scheduled refusal shows the hand-start text with " The schedule is cancelled." appended.
    expectWarning(message() + QStringLiteral(" The schedule is cancelled."));
    EXPECT_EQ(bench.logLines(),
              (Lines{
                  "[2013/ 5/ 7-18: 0: 0]:[Press <start> to start schedule.]",
                  "[2013/ 5/ 7-18: 0: 0]:[Schedule is started.]",
                  "[2013/ 5/ 7-22: 0: 0]:[Recording is triggered.]",
                  "[2013/ 5/ 7-22: 0: 2]:[Data recording file can not be opened - Error, in order "
                  "to avoid data missing, use the default file for recording]",
                  refusalLine("2013/ 5/ 7-22: 0: 2"),
                  "[2013/ 5/ 7-22: 0: 2]:[Schedule is stopped.]",
              }));

    // The next day's start moment passes without a start.
    bench.runUntil(2013, 5, 8, 22, 0, 5);
    // A day later the start moment passes and the log still holds the same six lines, so the
    // cancelled schedule never triggers again.
    EXPECT_EQ(bench.control.state(), PageState::Idle);
    EXPECT_EQ(bench.logLines().size(), 6u);
}

// describeOpenRefusal turns the typed file's errno into a short reason for the message and the
// system text for the log. EACCES and EPERM share one reason, ENOSPC and EDQUOT share another, and
// EROFS shows the system text in both. Because pathInUse equals the typed path, each result names
// just that one file.
TEST(OpenRefusal, NamesEachFileWithItsReason) {
    StringTable strings;
    struct Case {
        int error;
        const char* reason;
        const char* logged;
    };
    const Case cases[] = {
        {EACCES, "permission denied", "Permission denied"},
        {EPERM, "permission denied", "Operation not permitted"},
        {ENOENT, "the folder does not exist", "No such file or directory"},
        {ENOSPC, "the disk is full", "No space left on device"},
        {EDQUOT, "the disk is full", "Disk quota exceeded"},
        {EROFS, "Read-only file system", "Read-only file system"},
    };
    for (const Case& c : cases) {
        // A fresh RecordingFileOpen per case, so only typedError differs between runs.
        RecordingFileOpen opened;
        opened.pathInUse = QStringLiteral("/home/u/UserData/test.gnf");
        opened.typedError = c.error;
        const OpenRefusal one = describeOpenRefusal(QStringLiteral("/home/u/UserData/test.gnf"),
                                                    opened, StartedBy::Hand, strings);
        EXPECT_EQ(one.message,
                  QStringLiteral("Recording is not started: /home/u/UserData/test.gnf can not be "
                                 "opened (%1).")
                      .arg(QLatin1String(c.reason)));
        EXPECT_EQ(one.logLine, std::string("Recording is not started - Error, no file can be "
                                           "opened: </home/u/UserData/test.gnf> (") +
                                   c.logged + ")");
    }
}

} // namespace
} // namespace dormivo::test
