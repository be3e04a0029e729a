/*
 * Drives the countdown dialog with a ManualClock. Each tick() reads the clock, updates the text
 * and closes the dialog at the target second. The tests check the texts, the cancelled and
 * stopPressed signals, the painted colours, and contrast on a dark palette. One QApplication
 * serves the whole suite, since widgets need one.
 */
#include "recording/countdown/CConfirmDlg.h"

#include "platform/Clock.h"
#include "platform/StringTable.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace dormivo {
namespace {

class CConfirmDlgTest : public ::testing::Test {
protected:
    // argc and argv are static because QApplication keeps referring to them for its whole life.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "countdown_tests";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt's input devices must not go down after the statics they use.
        static QApplication* app = new QApplication(argc, argv);
        Q_UNUSED(app);
    }

    // Shows the dialog before returning it, so visibility checks start from a shown window.
    std::unique_ptr<CConfirmDlg> open(CountdownMode mode, std::int64_t target) {
        auto dlg = std::make_unique<CConfirmDlg>(mode, target, clock, strings);
        dlg->show();
        return dlg;
    }

    // Looks up by object name, label first and then button; "<missing>" makes a failed lookup show
    // in the comparison.
    static QString childText(const CConfirmDlg& dlg, const char* name) {
        if (auto* label = dlg.findChild<QLabel*>(QLatin1String(name)))
            return label->text();
        if (auto* button = dlg.findChild<QPushButton*>(QLatin1String(name)))
            return button->text();
        return QStringLiteral("<missing>");
    }

    static constexpr std::int64_t kNow = 1368000000;
    // The clock counts milliseconds, while kNow is in seconds.
    ManualClock clock{kNow * 1000};
    StringTable strings;
};

TEST_F(CConfirmDlgTest, ScheduleModeCountsDaysAndClosesItselfAtTheTargetSecond) {
    auto dlg = open(CountdownMode::Schedule, kNow + 2 * 86400 + 3 * 3600);
    QSignalSpy cancelled(dlg.get(), &CConfirmDlg::cancelled);
    QSignalSpy stopped(dlg.get(), &CConfirmDlg::stopPressed);

    // Two days and three hours ahead; the day count is followed by two spaces.
    EXPECT_EQ(dlg->countdownText(), QStringLiteral("2 Days  03:00:00"));
    EXPECT_EQ(childText(*dlg, "ctl1042"), QStringLiteral("Time left until START Recording"));
    EXPECT_EQ(childText(*dlg, "ctl1085"), QStringLiteral("Recording"));
    EXPECT_EQ(childText(*dlg, "ctl1"), QStringLiteral("STOP"));
    EXPECT_TRUE(dlg->windowTitle().isEmpty());
    EXPECT_TRUE(dlg->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    clock.advanceMillis(1000);
    dlg->tick();
    EXPECT_EQ(dlg->countdownText(), QStringLiteral("2 Days  02:59:59"));

    // One second before the target the dialog stays open. At the target it hides and reports
    // cancelled, not stopPressed.
    clock.setSeconds(dlg->target() - 1);
    dlg->tick();
    EXPECT_TRUE(dlg->isVisible());
    clock.setSeconds(dlg->target());
    dlg->tick();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(stopped.count(), 0);
}

TEST_F(CConfirmDlgTest, MissedTargetSecondCountsOnToTheNextDay) {
    auto dlg = open(CountdownMode::Schedule, kNow + 1);
    QSignalSpy cancelled(dlg.get(), &CConfirmDlg::cancelled);
    // Two seconds on, the target is one second past. The dialog stays open and counts to the same
    // time next day, 86400 - 1 seconds, shown as 23:59:59.
    clock.advanceMillis(2000);
    dlg->tick();
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(cancelled.count(), 0);
    EXPECT_EQ(dlg->countdownText(), QStringLiteral("0 Days  23:59:59"));
}

TEST_F(CConfirmDlgTest, RecordingModeShowsNoDays) {
    auto dlg = open(CountdownMode::Recording, kNow + 2 * 86400 + 3 * 3600);
    // The two whole days are left out, and only the three hours beyond them show.
    EXPECT_EQ(dlg->countdownText(), QStringLiteral("0 Days  03:00:00"));
    EXPECT_EQ(childText(*dlg, "ctl1042"), QStringLiteral("Remaining Recording Time"));
}

TEST_F(CConfirmDlgTest, EscapeCancelsAndStopReportsStop) {
    auto dlg = open(CountdownMode::Recording, kNow + 3600);
    QSignalSpy cancelled(dlg.get(), &CConfirmDlg::cancelled);
    QSignalSpy stopped(dlg.get(), &CConfirmDlg::stopPressed);
    // Escape hides the dialog and reports cancelled; the STOP button, ctl1, reports stopPressed.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(stopped.count(), 0);

    auto second = open(CountdownMode::Recording, kNow + 3600);
    QSignalSpy cancelled2(second.get(), &CConfirmDlg::cancelled);
    QSignalSpy stopped2(second.get(), &CConfirmDlg::stopPressed);
    second->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(stopped2.count(), 1);
    EXPECT_EQ(cancelled2.count(), 0);
    // Gone is gone: a late tick at the target second does not report again.
    clock.setSeconds(second->target());
    second->tick();
    EXPECT_EQ(cancelled2.count(), 0);
}

TEST_F(CConfirmDlgTest, StopMayDiscardTheWindowFromItsOwnSignal) {
    auto* dlg = new CConfirmDlg(CountdownMode::Schedule, kNow + 60, clock, strings);
    dlg->show();
    QPointer<CConfirmDlg> watch(dlg);
    // The slot deletes the dialog while its click signal is being delivered. The QPointer turns
    // null once the dialog is gone.
    QObject::connect(dlg, &CConfirmDlg::stopPressed, [dlg] { delete dlg; });
    dlg->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();
    EXPECT_TRUE(watch.isNull());
}

TEST_F(CConfirmDlgTest, PaintsTheFrameTheTextAndTheLampInTheirColours) {
    struct Case {
        const char* name;
        CountdownMode mode;
        QColor innerLamp;
    };
    const Case cases[] = {{"schedule", CountdownMode::Schedule, QColor(192, 192, 192)},
                          {"recording", CountdownMode::Recording, QColor(255, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = open(c.mode, kNow + 5 * 3600);
        const QImage shot = dlg->grab().toImage();

        // Corners and edge midpoints of the blue frame around the countdown.
        for (const QPoint corner : {QPoint(297, 170), QPoint(440, 170), QPoint(440, 210),
                                    QPoint(297, 210), QPoint(368, 170), QPoint(440, 190)})
            EXPECT_EQ(shot.pixelColor(corner), QColor(0, 0, 255))
                << corner.x() << "," << corner.y();

        int textPixels = 0;
        // Counts text-blue pixels in the refresh band, from the text's origin up to x 290.
        for (int y = CConfirmDlg::kRefreshRect.top(); y <= CConfirmDlg::kRefreshRect.bottom(); ++y)
            for (int x = CConfirmDlg::kTextOrigin.x(); x < 290; ++x)
                textPixels += shot.pixelColor(x, y) == QColor(30, 50, 190);
        EXPECT_GT(textPixels, 20); // the day count, left of the frame

        // The lamp: an outer ring of grey around the inner colour.
        int inner = 0;
        int outer = 0;
        // The lamp lies in the top-left 140 x 120 pixels: grey 128 rings the inner colour, which
        // is grey 192 or red depending on the mode.
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 140; ++x) {
                inner += shot.pixelColor(x, y) == c.innerLamp;
                outer += shot.pixelColor(x, y) == QColor(128, 128, 128);
            }
        EXPECT_GT(inner, 50);
        EXPECT_GT(outer, 50);
    }
}

// Relative luminance and contrast ratio as the accessibility guidelines
// define them.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        // Converts sRGB channels, given in 0..1, to linear light as WCAG defines.
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(CConfirmDlgTest, KeepsItsLightGroundOnADarkDesktop) {
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    // A palette with a dark ground and light text, as on a dark desktop.
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(53, 53, 53));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    for (const CountdownMode mode : {CountdownMode::Schedule, CountdownMode::Recording}) {
        auto dlg = open(mode, kNow + 5 * 3600);
        const QImage shot = dlg->grab().toImage();
        // Above the digits, inside the band repainted every second.
        const QColor ground = shot.pixelColor(200, CConfirmDlg::kRefreshRect.top() + 1);
        // 4.5 is WCAG's minimum contrast for normal text, and the countdown colour must reach it
        // on the dialog's ground.
        EXPECT_GE(contrast(QColor(30, 50, 190), ground), 4.5) << ground.name().toStdString();
        for (const char* name : {"ctl1042", "ctl1085"}) {
            const auto* label = dlg->findChild<QLabel*>(QLatin1String(name));
            ASSERT_NE(label, nullptr);
            // Each label's own foreground must also reach 4.5 against that ground.
            EXPECT_GE(contrast(label->palette().color(label->foregroundRole()), ground), 4.5)
                << name;
        }
    }
    // The palette is application-wide, so it is restored for the tests that follow.
    QApplication::setPalette(before);
}

} // namespace
} // namespace dormivo
