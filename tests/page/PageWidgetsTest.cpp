/*
 * Checks how two page widgets behave. CTamoButton is grabbed to an image and sampled at single
 * pixels. RemarksEdit is driven by simulated keys and the clipboard to check its character limit.
 */
#include "recording/ui/CTamoButton.h"
#include "recording/ui/RemarksEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace dormivo {
namespace {

// Before restyle() the button keeps the system look and has no caption copy. Afterwards it holds
// the caption and draws white top and left edges and (1,1,1) bottom and right edges. On a 120x40
// button these are sampled at mid-edge: (60,0), (0,20), (60,39) and (119,20). At x=5 the palette's
// Window colour shows through.
TEST(CTamoButton, KeepsTheSystemLookUntilTheFirstRestyle) {
    CTamoButton button(QStringLiteral("START"));
    button.resize(120, 40);
    const QImage system = button.grab().toImage();
    EXPECT_TRUE(button.captionCopy().isEmpty());
    EXPECT_NE(system.pixelColor(60, 0), QColor(255, 255, 255));

    button.restyle();
    const QImage drawn = button.grab().toImage();

    EXPECT_EQ(button.captionCopy(), QStringLiteral("START"));
    EXPECT_EQ(drawn.pixelColor(60, 0), QColor(255, 255, 255)) << "top edge";
    EXPECT_EQ(drawn.pixelColor(0, 20), QColor(255, 255, 255)) << "left edge";
    EXPECT_EQ(drawn.pixelColor(60, 39), QColor(1, 1, 1)) << "bottom edge";
    EXPECT_EQ(drawn.pixelColor(119, 20), QColor(1, 1, 1)) << "right edge";
    EXPECT_EQ(drawn.pixelColor(5, 20), button.palette().color(QPalette::Window))
        << "the page background shows through";
}

// Once restyled, a new caption changes the drawing and updates the caption copy, while
// setDown(true) draws exactly the same image as the released button.
TEST(CTamoButton, NewCaptionIsDrawnAndPressingChangesNothing) {
    CTamoButton button(QStringLiteral("START"));
    button.resize(120, 40);
    button.restyle();
    const QImage start = button.grab().toImage();

    button.setText(QStringLiteral("STOP"));
    const QImage stop = button.grab().toImage();
    button.setDown(true);
    const QImage pressed = button.grab().toImage();

    EXPECT_EQ(button.captionCopy(), QStringLiteral("STOP"));
    EXPECT_NE(start, stop);
    EXPECT_EQ(stop, pressed);
}

// With a limit of 10, "abcdefgh" is 8 characters and Return adds the 9th, so only "x" of "xyz"
// fits. Pasting 16 characters over the selection keeps the first 10. Backspace frees one place, so
// only "!" of "!?" is taken.
TEST(RemarksEdit, TypingAndPastingStopAtTheLimit) {
    RemarksEdit edit(10);
    edit.show();

    QTest::keyClicks(&edit, QStringLiteral("abcdefgh"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClicks(&edit, QStringLiteral("xyz"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("abcdefgh\nx"));

    edit.selectAll();
    QApplication::clipboard()->setText(QStringLiteral("0123456789ABCDEF"));
    edit.paste();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("0123456789"));

    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, QStringLiteral("!?"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("012345678!"));
}

// The limit applies only to what the user types or pastes; setPlainText keeps all 24 characters.
TEST(RemarksEdit, TextSetByTheProgramIsShownWhole) {
    RemarksEdit edit(10);
    edit.setPlainText(QStringLiteral("a remark longer than ten"));
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("a remark longer than ten"));
}

} // namespace
} // namespace dormivo
