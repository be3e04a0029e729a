/*
 * Tests the idle file check. While the page is idle, the Idle timer reads the file box and reacts
 * to what the path holds. A recording-format file shows its remark with the remark box disabled. A
 * file in another format warns once per path, compared without regard to case. A missing file gets
 * the .gnf extension and an empty, enabled remark. The last test shows that the same tick drives
 * the USB lamp from the link flag and is ignored while recording.
 */
#include "tests/control/ScheduleFixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

const QString kWarning = QStringLiteral(
    "The selected file is not of pillow data recording format, please select correct file or "
    "input new file!");

class FileCheckTest : public ScheduleFixture {
protected:
    void SetUp() override {
        ScheduleFixture::SetUp();
        // A fixed noon start, so every test begins from the same clock.
        bench.setNow(2013, 5, 7, 12, 0, 0);
    }
    // ASSERT_TRUE in a void helper returns only from the helper, so a failed open skips the write
    // while the test carries on.
    void write(const QString& name, const QByteArray& bytes) {
        QFile f(bench.path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // 2000 ms is the Idle timer's period, so each call brings one idle check.
    void tick() { bench.runFor(2000); }
};

TEST_F(FileCheckTest, RecordingFileShowsItsRemarkDisabled) {
    // A remark line, a TAMOSTART header and one sample line make up the recording format.
    write(QStringLiteral("old.gnf"),
          "Remarks:Night 1\r\nTAMOSTART:[2013-05-07 09:05:03][1][1]\r\n[09:05:03]:[0][0][0]\r\n");
    bench.page.fileBox = bench.path(QStringLiteral("old.gnf"));
    tick();
    EXPECT_TRUE(bench.page.remarks.contains(QStringLiteral("Night 1")));
    EXPECT_FALSE(bench.page.remarksEnabled);
    // The check adopts the file as the current recording path and shows no warning.
    EXPECT_EQ(bench.currentRecordingPath, bench.path(QStringLiteral("old.gnf")));
    EXPECT_TRUE(bench.page.messages.empty());
}

// The message count tracks the warnings. The same path on the next tick adds none, and neither
// does its upper-case spelling.
TEST_F(FileCheckTest, ForeignFileWarnsOncePerPathTextInAnyCase) {
    write(QStringLiteral("notes.txt"), "shopping list\r\nmilk\r\n");
    bench.page.fileBox = bench.path(QStringLiteral("notes.txt"));
    tick();
    ASSERT_EQ(bench.page.messages.size(), 1u);
    EXPECT_EQ(bench.page.messages[0].text, kWarning);
    EXPECT_EQ(bench.page.messages[0].caption, QStringLiteral("WARNING"));
    EXPECT_EQ(bench.page.messages[0].icon, MessageIcon::Warning);
    // The warning is also copied into the remark box behind a WARNING prefix.
    EXPECT_EQ(bench.page.remarks, QStringLiteral("WARNING: ") + kWarning);

    tick();
    bench.page.fileBox = bench.path(QStringLiteral("NOTES.TXT"));
    tick();
    EXPECT_EQ(bench.page.messages.size(), 1u);

    // Another text and back again: examined anew.
    bench.page.fileBox = bench.path(QStringLiteral("new"));
    tick();
    bench.page.fileBox = bench.path(QStringLiteral("notes.txt"));
    tick();
    EXPECT_EQ(bench.page.messages.size(), 2u);
    // A warning alone never moves the page out of the idle state.
    EXPECT_TRUE(bench.control.state() == PageState::Idle);
}

// The hand-set remark and the disabled box are both reset because the path names no existing file.
TEST_F(FileCheckTest, AbsentFileGetsTheExtensionAndAnEnabledEmptyRemark) {
    bench.page.remarks = QStringLiteral("left over");
    bench.page.remarksEnabled = false;
    bench.page.fileBox = bench.path(QStringLiteral("night"));
    tick();
    EXPECT_EQ(bench.page.fileBox, bench.path(QStringLiteral("night.gnf")));
    EXPECT_TRUE(bench.page.remarks.isEmpty());
    EXPECT_TRUE(bench.page.remarksEnabled);

    // The changed text is examined on the next tick, and stays as it is.
    tick();
    EXPECT_EQ(bench.page.fileBox, bench.path(QStringLiteral("night.gnf")));
    EXPECT_TRUE(bench.page.messages.empty());
}

// With the link down the lamp reads 1 and the label goes back to the plain USB text. With the link
// up it reads 2. Each idle tick reads link.linkConnected.
TEST_F(FileCheckTest, OnlyTheIdleTimerChecksAndLightsTheLamp) {
    bench.link.linkConnected = 0;
    bench.page.usbLamp = 2;
    bench.page.lampLabel = QStringLiteral("SCHEDULED");
    tick();
    EXPECT_EQ(bench.page.usbLamp, 1);
    EXPECT_EQ(bench.page.lampLabel, QStringLiteral("   USB"));
    bench.link.linkConnected = 1;
    tick();
    EXPECT_EQ(bench.page.usbLamp, 2);

    // A stale tick of timer 3 during a recording does nothing.
    pressStart(pickerValues({2013, 5, 7}, {11, 0, 0}, {2013, 5, 8}, {6, 30, 0}), {2013, 5, 7},
               {12, 0, 0});
    ASSERT_EQ(bench.control.state(), PageState::Recording);
    bench.page.fileBox = bench.path(QStringLiteral("other"));
    // The tick is called directly because the Idle timer was stopped by the recording start, so
    // runUntil would never fire it. The box keeps its text without an extension.
    bench.control.timerTick(PageTimer::Idle);
    EXPECT_EQ(bench.page.fileBox, bench.path(QStringLiteral("other")));
}

} // namespace
} // namespace dormivo::test
