/*
 * Checks how the page's file box handles the path the user names, driving the page's idle timer by
 * hand with one tick per check. The fixture opens the page and finds the file box and the remarks
 * box. Each test writes files into the bench directory, sets or types a path, ticks, and then
 * reads the file box, the remarks and the message boxes shown.
 */
#include "tests/page/PageFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

const QString kForeignText = QStringLiteral(
    "The selected file is not of pillow data recording format, please select correct file or "
    "input new file!");

class PageFileCheck : public ::testing::Test {
protected:
    void SetUp() override {
        page = bench.openPage();
        fileBox = page->findChild<QLineEdit*>(QStringLiteral("ctl1028"));
        remarks = page->findChild<QPlainTextEdit*>(QStringLiteral("ctl1022"));
        ASSERT_TRUE(fileBox && remarks);
        // Every test drives ticks by hand, so each one depends on the page having started its idle
        // timer.
        ASSERT_TRUE(page->timerRunning(PageTimer::Idle));
    }
    void write(const QString& name, const QByteArray& bytes) {
        // The file is closed when this returns, so its bytes are on disk before the next tick
        // reads them.
        QFile file(bench.path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void tick() { page->timerTick(PageTimer::Idle); }
    int warnings() const {
        int n = 0;
        for (const auto& shown : bench.messages.shown) {
            // The comparison adds 1 only for a WARNING box with the foreign-file text; other boxes
            // are not counted.
            n += shown.caption == QStringLiteral("WARNING") && shown.text == kForeignText;
        }
        return n;
    }

    PageBench bench;
    std::unique_ptr<CRecordCtlDlg> page;
    QLineEdit* fileBox = nullptr;
    QPlainTextEdit* remarks = nullptr;
};

TEST_F(PageFileCheck, NewNameGetsTheRecordingExtensionAndOpensTheRemarks) {
    remarks->setPlainText(QStringLiteral("left from before"));
    remarks->setEnabled(false);
    fileBox->setText(bench.path(QStringLiteral("monday")));

    tick();

    EXPECT_EQ(fileBox->text(), bench.path(QStringLiteral("monday.gnf")));
    EXPECT_TRUE(remarks->isEnabled());
    EXPECT_TRUE(remarks->toPlainText().isEmpty());
    // A second tick leaves monday.gnf as it is and shows no message.
    tick();
    EXPECT_EQ(fileBox->text(), bench.path(QStringLiteral("monday.gnf")));
    EXPECT_TRUE(bench.messages.shown.empty());
}

TEST_F(PageFileCheck, ATextBeingTypedIsLeftAloneUntilItStandsForATick) {
    const QString typed = bench.path(QStringLiteral("UserData/monday"));
    fileBox->clear();
    // All but the last four characters are typed first, so the first tick sees a text that changed
    // since the last one and leaves it alone.
    QTest::keyClicks(fileBox, typed.left(typed.size() - 4));
    tick();
    EXPECT_EQ(fileBox->text(), typed.left(typed.size() - 4)) << "changed while being typed";
    QTest::keyClicks(fileBox, typed.right(4));
    tick();
    EXPECT_EQ(fileBox->text(), typed);

    tick(); // unchanged since the last tick: examined now
    EXPECT_EQ(fileBox->text(), typed + QStringLiteral(".gnf"));
}

TEST_F(PageFileCheck, LeavingTheBoxExaminesItAtOnce) {
    fileBox->clear();
    QTest::keyClicks(fileBox, bench.path(QStringLiteral("tuesday")));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(fileBox, &leave);
    EXPECT_EQ(fileBox->text(), bench.path(QStringLiteral("tuesday.gnf")));
}

TEST_F(PageFileCheck, ExistingRecordingShowsItsRemarkThatCannotBeChanged) {
    write(QStringLiteral("night.gnf"), "Remarks:New pillow, first night\r\n"
                                       "TAMOSTART:[2013-05-06 22:00:00][1][1]\r\n"
                                       "[22:00:01]:[0][f0][0]\r\n");
    fileBox->setText(bench.path(QStringLiteral("night.gnf")));

    tick();

    // The remarks box shows the file's first line with its CRLF ending turned into LF, and it is
    // disabled.
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("Remarks:New pillow, first night\n"));
    EXPECT_FALSE(remarks->isEnabled());
    EXPECT_EQ(page->currentRecordingPath(), bench.path(QStringLiteral("night.gnf")));
    EXPECT_TRUE(bench.messages.shown.empty());
}

TEST_F(PageFileCheck, ForeignFileWarnsOncePerPathTextInAnyLetterCase) {
    write(QStringLiteral("notes.txt"), "shopping list\r\n");
    write(QStringLiteral("other.txt"), "not a recording either\r\n");
    const QString notes = bench.path(QStringLiteral("notes.txt"));

    fileBox->setText(notes);
    tick();
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(remarks->toPlainText(), QStringLiteral("WARNING: ") + kForeignText);

    tick();
    // Dropping the last nine characters, notes.txt, and appending NOTES.TXT gives the same path in
    // another letter case.
    fileBox->setText(notes.left(notes.size() - 9) + QStringLiteral("NOTES.TXT"));
    tick();
    fileBox->setText(notes);
    tick();
    EXPECT_EQ(warnings(), 1) << "the same path text, in any case, is not examined again";

    fileBox->setText(bench.path(QStringLiteral("other.txt")));
    tick();
    EXPECT_EQ(warnings(), 2);
}

} // namespace
} // namespace dormivo::test
