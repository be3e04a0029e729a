/*
 * Checks how the recording control moves the monitoring page between Idle, ScheduleWaiting and
 * Recording when START, Data Analysis or the close box is pressed. Each test sets the pickers, the
 * file box, the link flag and the bench clock, calls one control method, then compares the page's
 * messages, questions, timers and lamp history, and the exact log lines, with expected values.
 * Table-driven tests build a fresh ControlBench for each case so nothing carries over between
 * cases. Single-scenario tests use the fixture's bench, which starts Idle with timer Idle running
 * and a file named.
 */
#include "tests/control/ScheduleFixture.h"

#include <QDir>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

using Lines = std::vector<std::string>;

class PageStateTest : public ScheduleFixture {
protected:
    // The pickers span 21:00 on 7 May to 06:30 on 8 May and the clock reads 21:30, inside that
    // window, so START is expected to record at once rather than wait. A failed assertion returns
    // only from this helper, not from the calling test.
    void startRecordingNow() {
        pressStart(pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0}), {2013, 5, 7},
                   {21, 30, 0});
        ASSERT_EQ(bench.control.state(), PageState::Recording);
    }
    // The start is at 22:00 and the clock reads 18:00, so the first start lies ahead and START is
    // expected to leave the page in ScheduleWaiting.
    void startWaiting() {
        pressStart(pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0}), {2013, 5, 7},
                   {18, 0, 0});
        ASSERT_EQ(bench.control.state(), PageState::ScheduleWaiting);
    }
};

// Each case presses START with one precondition broken. A link value other than 1 counts as not
// connected, and 0 and 2 give the same message. The other case is an empty file box. The page must
// show exactly one Information message, stay Idle with timer Idle still running and both boxes
// editable, and write no log line.
TEST_F(PageStateTest, StartIsRefusedWithoutLinkOrFile) {
    struct Case {
        const char* name;
        int link;
        const char* fileBox;
        const char* message;
    };
    const Case cases[] = {
        {"link down", 0, "night.gnf",
         "USB connection is not established ,recording can not be launched"},
        {"link unknown value", 2, "night.gnf",
         "USB connection is not established ,recording can not be launched"},
        {"empty file box", 1, "", "No recording file is associated, please input file firstly!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.link.linkConnected = c.link;
        b.page.fileBox = QString::fromLatin1(c.fileBox);
        // Started by hand because this bench is the case's own, not the fixture's, and the test
        // checks that the timer still runs after the refusal.
        b.page.startTimer(PageTimer::Idle);
        b.page.pickers = pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0});
        b.setNow(2013, 5, 7, 21, 30, 0);
        b.control.startStopClicked();

        ASSERT_EQ(b.page.messages.size(), 1u);
        EXPECT_EQ(b.page.messages[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(b.page.messages[0].caption, QStringLiteral("Information"));
        EXPECT_EQ(b.control.state(), PageState::Idle);
        EXPECT_TRUE(b.page.running(PageTimer::Idle));
        EXPECT_TRUE(b.page.fileBoxEnabled);
        EXPECT_TRUE(b.page.remarksEnabled);
        EXPECT_TRUE(b.logLines().empty());
    }
}

// While recording with the countdown open, the button opens no second countdown. Only after
// escapeCountdown closes it does the button reopen it, in Recording mode, and the recording keeps
// going throughout.
TEST_F(PageStateTest, ButtonOnlyReopensAClosedCountdown) {
    startRecordingNow();
    EXPECT_EQ(bench.page.countdownsOpened, 1);
    bench.control.startStopClicked();
    EXPECT_EQ(bench.page.countdownsOpened, 1);

    bench.page.escapeCountdown();
    EXPECT_FALSE(bench.control.countdownShown());
    EXPECT_EQ(bench.control.state(), PageState::Recording);
    bench.control.startStopClicked();
    EXPECT_EQ(bench.page.countdownsOpened, 2);
    EXPECT_TRUE(bench.control.countdownShown());
    EXPECT_EQ(bench.page.countdown->mode, CountdownMode::Recording);
    EXPECT_EQ(bench.control.state(), PageState::Recording);
}

// The lamp is sampled once per period, 500 ms while recording and 1000 ms while waiting. With the
// countdown open, two periods give two steady readings of 2 in both states, and the label is set
// back to "   USB". After escape, four periods alternate between the state's own value (2 or 3)
// and 0.
TEST_F(PageStateTest, LampIsSteadyWithTheCountdownOpenAndBlinksWithItClosed) {
    struct Case {
        const char* name;
        bool waiting;
        std::vector<int> blink;
    };
    const Case cases[] = {{"recording", false, {2, 0, 2, 0}}, {"waiting", true, {3, 0, 3, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        // The waiting case starts at 22:00 while the clock reads 21:30, so START waits. The
        // recording case's window began at 21:00, so START records at once.
        b.page.pickers = c.waiting
                             ? pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0})
                             : pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0});
        b.setNow(2013, 5, 7, 21, 30, 0);
        b.control.startStopClicked();
        const std::int64_t period = c.waiting ? 1000 : 500;

        // Overwriting the label and clearing the history first means the expectations see only
        // what the ticks write.
        b.page.lampLabel = QStringLiteral("SCHEDULED");
        b.page.lampHistory.clear();
        b.runFor(2 * period);
        EXPECT_EQ(b.page.lampHistory, (std::vector<int>{2, 2}));
        EXPECT_EQ(b.page.lampLabel, QStringLiteral("   USB"));

        b.page.escapeCountdown();
        b.page.lampHistory.clear();
        b.runFor(4 * period);
        EXPECT_EQ(b.page.lampHistory, c.blink);
    }
}

// The parent of the chosen path is an ordinary file, so the recording file can't be created there.
// The control must log the fallback, then point the file box, its own file name and the bench's
// current path at the default file, with the link still recording.
TEST_F(PageStateTest, UnopenableFileFallsBackToTheDefaultFileAndShowsIt) {
    // A folder that is a plain file: nothing can be created below it.
    const QString blocked = bench.path(QStringLiteral("blocked"));
    QFile f(blocked);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    bench.page.fileBox = blocked + QStringLiteral("/night.gnf");
    startRecordingNow();

    EXPECT_EQ(
        bench.logLines(),
        (Lines{
            "[2013/ 5/ 7-21:30: 0]:[Press <start> to start recording.]",
            "[2013/ 5/ 7-21:30: 2]:[Data recording file can not be opened - Error, in order "
            "to avoid data missing, open default file <test.gnf> for recording]",
            "[2013/ 5/ 7-21:30: 2]:[Recording is started.]",
            "[2013/ 5/ 7-21:30: 2]:[Recording is ongoing......................................]",
        }));
    EXPECT_EQ(bench.page.fileBox, bench.defaultPath());
    EXPECT_EQ(bench.control.recordingFileName(), bench.defaultPath());
    EXPECT_EQ(bench.currentRecordingPath, bench.defaultPath());
    EXPECT_TRUE(bench.link.recordingActive.load());
}

// Three calls are made. With the countdown open, the call refuses without asking, though the file
// name is read again from the box. With the countdown closed and the answer No, it refuses and
// recording goes on. With Yes, it closes the file, logs two lines and a blank one, asks the
// threads to stop, pauses 300 and clears every timer. The question list holds two copies because
// both the No and the Yes calls asked.
TEST_F(PageStateTest, DataAnalysisLeavesWithItsLogLinesUnlessTheCountdownIsOpen) {
    startRecordingNow();
    bench.page.fileBox = bench.path(QStringLiteral("other.gnf"));
    EXPECT_FALSE(bench.control.dataAnalysis());
    EXPECT_EQ(bench.control.recordingFileName(), bench.path(QStringLiteral("other.gnf")));
    // Still just the four start lines: the refused call logs nothing.
    EXPECT_EQ(bench.logLines().size(), 4u);
    EXPECT_TRUE(bench.page.questions.empty());

    bench.page.escapeCountdown();
    bench.page.answerOk = false;
    EXPECT_FALSE(bench.control.dataAnalysis());
    EXPECT_EQ(bench.control.state(), PageState::Recording);
    EXPECT_TRUE(bench.link.recordingActive.load());

    bench.page.answerOk = true;
    // A second of recording ticks runs before the accepted call.
    bench.runFor(1000);
    EXPECT_TRUE(bench.control.dataAnalysis());
    EXPECT_EQ(bench.page.questions,
              (std::vector<QString>(2, QStringLiteral("Do you want to quit current recording?"))));
    const Lines lines = bench.logLines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()),
              (Lines{
                  "[2013/ 5/ 7-21:30: 2]:[Data recording file is closed.]",
                  "[2013/ 5/ 7-21:30: 2]:[Press button <Data Analysis> and leave data monitoring "
                  "page.]",
                  "",
              }));
    EXPECT_TRUE(bench.page.threadsStopRequested);
    // Exactly one pause of 300 comes with the stop request.
    EXPECT_EQ(bench.page.pauses, std::vector<int>{300});
    EXPECT_TRUE(bench.page.timerDue.empty());
    EXPECT_FALSE(bench.link.recordingActive.load());
    EXPECT_FALSE(bench.file.isOpen());
}

// Idle, or waiting with its countdown closed, leaves at once without a question, still writes its
// leaving line and a blank one, and leaves no timer due. Only the last two lines are compared
// because the waiting case has its start lines in front.
TEST_F(PageStateTest, DataAnalysisWhileIdleOrWaitingClosesNothingWithALogLine) {
    struct Case {
        const char* name;
        bool waiting;
    };
    for (const Case& c : {Case{"idle", false}, Case{"waiting, countdown closed", true}}) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        b.page.startTimer(PageTimer::Idle);
        b.setNow(2013, 5, 7, 18, 0, 0);
        if (c.waiting) {
            b.page.pickers = pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0});
            b.control.startStopClicked();
            b.page.escapeCountdown();
        }
        EXPECT_TRUE(b.control.dataAnalysis());
        const Lines lines = b.logLines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
                  (Lines{"[2013/ 5/ 7-18: 0: 0]:[Press button <Data Analysis> and leave data "
                         "monitoring page.]",
                         ""}));
        EXPECT_TRUE(b.page.questions.empty());
        EXPECT_TRUE(b.page.timerDue.empty());
    }
}

// Cancelling the close question while recording keeps the page open with no new log line and the
// link still recording. An idle page closes without asking and logs its close and termination
// lines, then a blank one.
TEST_F(PageStateTest, ClosingAsksOnlyWhileRecordingAndStaysOpenOnCancel) {
    startRecordingNow();
    bench.page.answerOk = false;
    EXPECT_FALSE(bench.control.closeRequested());
    EXPECT_EQ(bench.logLines().size(), 4u);
    EXPECT_TRUE(bench.link.recordingActive.load());

    ControlBench idle;
    idle.setNow(2013, 5, 7, 8, 0, 0);
    idle.page.startTimer(PageTimer::Idle);
    EXPECT_TRUE(idle.control.closeRequested());
    EXPECT_TRUE(idle.page.questions.empty());
    EXPECT_EQ(idle.logLines(),
              (Lines{
                  "[2013/ 5/ 7- 8: 0: 0]:[Press <close> to leave data monitor page and quit "
                  "program.]",
                  "[2013/ 5/ 7- 8: 0: 0]:[Program is terminated.]",
                  "",
              }));
}

// With the link flag already 0, closing during a recording asks nothing, yet it still ends link
// recording, closes the file and stops every timer. The log gains only the close and termination
// lines, with no recording-stopped line.
TEST_F(PageStateTest, ClosingWhileTheLinkIsDownStillStopsAppending) {
    startRecordingNow();
    bench.link.linkConnected = 0;
    EXPECT_TRUE(bench.control.closeRequested());
    EXPECT_TRUE(bench.page.questions.empty());
    EXPECT_FALSE(bench.link.recordingActive.load());
    EXPECT_FALSE(bench.file.isOpen());
    EXPECT_TRUE(bench.page.timerDue.empty());
    const Lines lines = bench.logLines();
    EXPECT_EQ(Lines(lines.begin() + 4, lines.end()),
              (Lines{
                  "[2013/ 5/ 7-21:30: 1]:[Press <close> to leave data monitor page and quit "
                  "program.]",
                  "[2013/ 5/ 7-21:30: 1]:[Program is terminated.]",
                  "",
              }));
}

} // namespace
} // namespace dormivo::test
