/*
 * Checks each way of leaving the monitoring page (the Data Analysis button, closing the window,
 * Escape, and leaving while a recording runs) against the dialog result, the link worker, the
 * questions asked and the exact operation log lines. Each test builds a PageBench, opens the page,
 * works its widgets by their "ctl<id>" object names and compares logLines() with expected lines
 * built by stampedLines(). The RecordingPage fixture starts a recording on a present pillow before
 * each of its tests. The last test opens a second page while the first still exists, to check that
 * the pillow's port is never held by two workers at once.
 */
#include "tests/page/PageFixture.h"

#include "recording/countdown/CConfirmDlg.h"
#include "ui/SvgFrame.h"

#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace dormivo::test {
namespace {

// Builds one expected log line: the pinned clock's stamp, then the message in square brackets, so
// "Recording is started." becomes kStamp followed by "[Recording is started.]".
std::string stamped(const std::string& message) {
    return kStamp + ("[" + message + "]");
}

// Turns messages into expected lines in the same order. An empty message stands for an empty log
// line and is not stamped, which matches logLines() keeping empty lines empty. Every pointer
// passed must be non-null, since its first character is read.
std::vector<std::string> stampedLines(std::initializer_list<const char*> messages) {
    std::vector<std::string> lines;
    for (const char* m : messages) {
        lines.push_back(*m == '\0' ? std::string() : stamped(m));
    }
    return lines;
}

// Finds a page button by the object name "ctl" plus the id, so 1 gives "ctl1" and 1000 gives
// "ctl1000". It returns null when there is none, and callers click the result without checking.
QPushButton* button(QWidget& page, int id) {
    return page.findChild<QPushButton*>(QStringLiteral("ctl%1").arg(id));
}

// With no pillow, Data Analysis accepts the dialog, ends the worker and hands back the typed file
// and the end date moved three days on. One pause of 300 is recorded, and the log ends with an
// empty line after the leave message.
TEST(PageLeave, DataAnalysisLogsItsLinesAndHandsBackFileAndSchedule) {
    PageBench bench;
    auto page = bench.openPage();
    auto* fileBox = page->findChild<QLineEdit*>(QStringLiteral("ctl1028"));
    auto* endDate = page->findChild<QDateTimeEdit*>(QStringLiteral("ctl1024"));
    ASSERT_TRUE(fileBox && endDate);
    fileBox->setText(bench.path(QStringLiteral("week.gnf")));
    endDate->setDateTime(endDate->dateTime().addDays(3));
    // The end date is read back after setDateTime, so the expected value is what the editor
    // actually holds, in seconds since the epoch, the unit schedule().endDate is compared in.
    const std::int64_t chosenEnd = endDate->dateTime().toSecsSinceEpoch();

    button(*page, 1)->click();

    EXPECT_EQ(page->result(), QDialog::Accepted);
    EXPECT_FALSE(page->linkWorkerRunning());
    EXPECT_EQ(page->recordingFileName(), bench.path(QStringLiteral("week.gnf")));
    EXPECT_EQ(page->schedule().endDate, chosenEnd);
    EXPECT_EQ(bench.pauses, std::vector<int>{300});
    EXPECT_EQ(bench.logLines(),
              stampedLines({"Enter into data monitoring page.",
                            "Press button <Data Analysis> and leave data monitoring page.", ""}));
}

// Closing while idle asks nothing, rejects the dialog, ends the worker and logs the quit, the
// termination and a trailing empty line.
TEST(PageLeave, ClosingWhileIdleLogsTheQuitAndAnEmptyLine) {
    PageBench bench;
    auto page = bench.openPage();
    page->show();

    EXPECT_TRUE(page->close());

    EXPECT_EQ(page->result(), QDialog::Rejected);
    EXPECT_FALSE(page->linkWorkerRunning());
    EXPECT_TRUE(bench.messages.shown.empty());
    EXPECT_EQ(bench.logLines(),
              stampedLines({"Enter into data monitoring page.",
                            "Press <close> to leave data monitor page and quit program.",
                            "Program is terminated.", ""}));
}

// Escape neither rejects nor hides the page: the worker keeps running and nothing is logged after
// the entry line.
TEST(PageLeave, EscapeDoesNothing) {
    PageBench bench;
    auto page = bench.openPage();
    page->show();

    QTest::keyClick(page.get(), Qt::Key_Escape);

    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(page->linkWorkerRunning());
    EXPECT_TRUE(bench.messages.shown.empty());
    EXPECT_EQ(bench.logLines(), stampedLines({"Enter into data monitoring page."}));
}

// Starts every test in the Recording state. The pillow is present, the file name is typed, the
// page is shown, and START is clicked only after the link has connected. An ASSERT that fails in
// SetUp skips the test body.
class RecordingPage : public ::testing::Test {
protected:
    void SetUp() override {
        page = bench.openPage();
        page->findChild<QLineEdit*>(QStringLiteral("ctl1028"))
            ->setText(bench.path(QStringLiteral("tonight.gnf")));
        page->show();
        // Waiting for exactly one connection makes START follow the worker's port opening, however
        // fast the background thread happens to run.
        ASSERT_TRUE(processUntil([&] { return bench.link.linkConnected.load() == 1; }));
        button(*page, 1000)->click();
        ASSERT_EQ(page->state(), PageState::Recording);
    }
    // The log line naming the recording file, built from the same path SetUp typed.
    std::string opened() const {
        return "Data recording file <" + bench.path(QStringLiteral("tonight.gnf")).toStdString() +
               "> is opened.";
    }

    PageBench bench{true};
    std::unique_ptr<CRecordCtlDlg> page;
};

// Closing during a recording asks one "Confirmation" question. With its answer left as the bench
// gives it, the recording stops and the worker ends. The log then shows the stop and the file
// closing, both due to the quit, before the termination line.
TEST_F(RecordingPage, ClosingAsksThenStopsClosesAndLogsInOrder) {
    EXPECT_TRUE(page->close());

    ASSERT_EQ(bench.messages.shown.size(), 1u);
    EXPECT_EQ(bench.messages.shown[0].text,
              QStringLiteral("It is under data recording, do you want to quit?"));
    EXPECT_EQ(bench.messages.shown[0].caption, QStringLiteral("Confirmation"));
    EXPECT_FALSE(bench.link.recordingActive.load());
    EXPECT_FALSE(page->linkWorkerRunning());
    EXPECT_EQ(bench.logLines(),
              stampedLines({"Enter into data monitoring page.", "Press <start> to start recording.",
                            opened().c_str(), "Recording is started.",
                            "Recording is ongoing......................................",
                            "Press <close> to leave data monitor page and quit program.",
                            "Recording is stopped(Due to program quit).",
                            "Data recording file is closed(Due to program quit).",
                            "Program is terminated.", ""}));
}

// A refused question makes close() return false and leaves the page, the recording and the worker
// all running.
TEST_F(RecordingPage, ClosingRefusedKeepsRecording) {
    bench.messages.answerOk = false;

    EXPECT_FALSE(page->close());

    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->state(), PageState::Recording);
    EXPECT_TRUE(bench.link.recordingActive.load());
    EXPECT_TRUE(page->linkWorkerRunning());
}

// While recording, the countdown window is shown and the logo frame shows picture -1. Its STOP
// button (ctl1) returns the page to Idle with a START caption, restarts the idle timer, ends the
// recording and puts picture 0 back.
TEST_F(RecordingPage, CountdownStopEndsTheRecordingAndGivesTheLogoBack) {
    auto* countdown = page->countdownWindow();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isVisible());
    EXPECT_EQ(page->findChild<SvgFrame*>(QStringLiteral("ctl1067"))->picture(), -1);

    countdown->findChild<QPushButton*>(QStringLiteral("ctl1"))->click();

    EXPECT_EQ(page->state(), PageState::Idle);
    EXPECT_EQ(button(*page, 1000)->text(), QStringLiteral("START"));
    EXPECT_TRUE(page->timerRunning(PageTimer::Idle));
    EXPECT_FALSE(bench.link.recordingActive.load());
    EXPECT_EQ(page->findChild<SvgFrame*>(QStringLiteral("ctl1067"))->picture(), 0);
    const auto lines = bench.logLines();
    // Only the last three lines are compared, so the lines SetUp produced do not matter; the log
    // must hold at least three lines.
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, stampedLines({"Press <STOP> to stop recording.", "Recording is stopped.",
                                  "Data recording file is closed."}));
}

// The countdown has no parent and stays on top, with no system menu, minimise or maximise button.
TEST_F(RecordingPage, TheCountdownIsAWindowOfItsOwnThatTheModalPageLeavesUsable) {
    CConfirmDlg* countdown = page->countdownWindow();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->isWindow());
    EXPECT_EQ(countdown->parentWidget(), nullptr) << "minimising the page would hide it";
    const Qt::WindowFlags flags = countdown->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    // Shown modally, as the application runs it, then STOP clicked through
    // the window system, where a window shut out by a modal one gets nothing.
    page->hide();
    // The page was hidden first because WA_ShowModal takes effect when the window is shown, so it
    // is set before show().
    page->setAttribute(Qt::WA_ShowModal, true);
    page->show();
    // QTest::mouseClick on a QWindow needs the countdown's native window, which exists only once
    // the event loop has run.
    ASSERT_TRUE(processUntil([&] { return countdown->windowHandle() != nullptr; }));
    auto* stop = countdown->findChild<QPushButton*>(QStringLiteral("ctl1"));
    ASSERT_NE(stop, nullptr);
    // The click is aimed at the button's centre mapped into countdown coordinates and sent through
    // the window handle. A window blocked by the modal page would therefore drop it, unlike a
    // direct widget click.
    QTest::mouseClick(countdown->windowHandle(), Qt::LeftButton, {},
                      stop->mapTo(countdown, stop->rect().center()));
    // The wait's result is not asserted; a timeout shows up as the failed state check on the next
    // line.
    processUntil([&] { return page->state() == PageState::Idle; });
    EXPECT_EQ(page->state(), PageState::Idle);
}

// The close question is parented to the countdown window, so it appears above that window rather
// than behind it.
TEST_F(RecordingPage, QuestionsComeUpOverTheCountdownWindow) {
    ASSERT_NE(page->countdownWindow(), nullptr);
    bench.messages.answerOk = false;
    EXPECT_FALSE(page->close());
    ASSERT_EQ(bench.messages.shown.size(), 1u);
    EXPECT_EQ(bench.messages.shown[0].parent, page->countdownWindow());
}

// While the countdown window is open, Data Analysis does nothing and asks nothing. Once the window
// is rejected, the button asks whether to quit the recording, accepts the dialog and ends the
// worker. The log ends with the file closing, the leave line and an empty line.
TEST_F(RecordingPage, DataAnalysisWaitsForTheCountdownThenAsksBeforeEndingTheRecording) {
    button(*page, 1)->click();
    EXPECT_TRUE(page->isVisible()) << "nothing happens while the countdown window is open";
    EXPECT_TRUE(bench.messages.shown.empty());

    // Closes the countdown window through QDialog::reject().
    static_cast<QDialog*>(page->countdownWindow())->reject();
    button(*page, 1)->click();

    ASSERT_EQ(bench.messages.shown.size(), 1u);
    EXPECT_EQ(bench.messages.shown[0].text,
              QStringLiteral("Do you want to quit current recording?"));
    EXPECT_EQ(page->result(), QDialog::Accepted);
    EXPECT_FALSE(page->linkWorkerRunning());
    const auto lines = bench.logLines();
    const std::vector<std::string> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail,
              stampedLines({"Data recording file is closed.",
                            "Press button <Data Analysis> and leave data monitoring page.", ""}));
}

// The first page connects, moves its end time back 30 minutes and leaves by Data Analysis. A
// second page is then opened with the first page's schedule while the first page still exists. The
// pillow's events must show the first port closed before "worker 2" was made, with never more than
// one port open. The end time must carry over, there must be one entry line per visit, and no port
// may be left open after the second page closes.
TEST(PageVisits, SecondVisitStartsItsWorkerOnlyAfterTheFirstHasEnded) {
    PageBench bench(true);
    auto first = bench.openPage();
    first->show();
    ASSERT_TRUE(processUntil([&] { return bench.link.linkConnected.load() == 1; }));
    auto* endTime = first->findChild<QDateTimeEdit*>(QStringLiteral("ctl1021"));
    endTime->setDateTime(endTime->dateTime().addSecs(-30 * 60));
    button(*first, 1)->click();
    ASSERT_EQ(first->result(), QDialog::Accepted);

    // The first page still exists while the second opens, as when the
    // analysis screen's Back comes quickly.
    auto second = bench.openPage(first->schedule());
    second->show();
    ASSERT_TRUE(processUntil([&] { return bench.link.linkConnected.load() == 1; }));

    const auto events = bench.pillow.events();
    // std::find gives the earliest "close", which, compared with the position of "worker 2", shows
    // whether a port closed before the second worker began.
    const auto firstClose = std::find(events.begin(), events.end(), "close");
    const auto secondWorker = std::find(events.begin(), events.end(), "worker 2");
    ASSERT_NE(firstClose, events.end());
    ASSERT_NE(secondWorker, events.end());
    EXPECT_LT(firstClose - events.begin(), secondWorker - events.begin());
    EXPECT_EQ(events.front(), "worker 1");
    EXPECT_EQ(bench.pillow.mostPortsOpenAtOnce(), 1);
    EXPECT_EQ(second->findChild<QDateTimeEdit*>(QStringLiteral("ctl1021"))->dateTime(),
              endTime->dateTime());

    second->close();
    const auto lines = bench.logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), stamped("Enter into data monitoring page.")),
              2);
    EXPECT_EQ(bench.pillow.portsOpen(), 0);
}

} // namespace
} // namespace dormivo::test
