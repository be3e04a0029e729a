// A quit from outside the program (a signal, the session's end) ends the page
// as its close box does, with the closing lines, but asks nothing.
#include "tests/control/ScheduleFixture.h"

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

using Lines = std::vector<std::string>;

// For each starting state, the quit must add exactly the case's lines after those the start wrote.
// It must also ask no question, stop every timer, drop the countdown, end link recording and close
// the file.
TEST(ProgramQuit, EndsThePageWithItsClosingLinesWithoutAsking) {
    enum class Start { None, Schedule, Recording };
    struct Case {
        const char* name;
        Start start;
        int linkAtQuit;
        Lines lines; // after those of the start
    };
    // Idle and waiting add the same two lines and a blank one. A running recording also adds its
    // stop and close lines, marked as due to the quit, whatever the link flag reads at that
    // moment.
    const Case cases[] = {
        {"idle",
         Start::None,
         1,
         {"[2013/ 5/ 7-21:30: 0]:[Program is asked to quit (SIGTERM).]",
          "[2013/ 5/ 7-21:30: 0]:[Program is terminated.]", ""}},
        {"schedule waiting",
         Start::Schedule,
         1,
         {"[2013/ 5/ 7-21:30: 0]:[Program is asked to quit (SIGTERM).]",
          "[2013/ 5/ 7-21:30: 0]:[Program is terminated.]", ""}},
        {"recording",
         Start::Recording,
         1,
         {"[2013/ 5/ 7-21:30: 1]:[Program is asked to quit (SIGTERM).]",
          "[2013/ 5/ 7-21:30: 1]:[Recording is stopped(Due to program quit).]",
          "[2013/ 5/ 7-21:30: 1]:[Data recording file is closed(Due to program quit).]",
          "[2013/ 5/ 7-21:30: 1]:[Program is terminated.]", ""}},
        // The link dropped just now: the recording still runs until a tick sees it.
        {"recording, link just lost",
         Start::Recording,
         0,
         {"[2013/ 5/ 7-21:30: 1]:[Program is asked to quit (SIGTERM).]",
          "[2013/ 5/ 7-21:30: 1]:[Recording is stopped(Due to program quit).]",
          "[2013/ 5/ 7-21:30: 1]:[Data recording file is closed(Due to program quit).]",
          "[2013/ 5/ 7-21:30: 1]:[Program is terminated.]", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ControlBench b;
        b.page.fileBox = b.path(QStringLiteral("night.gnf"));
        b.page.startTimer(PageTimer::Idle);
        b.setNow(2013, 5, 7, 21, 30, 0);
        // The Schedule case starts at 22:00 while the clock reads 21:30, so START waits. The
        // others started at 21:00, so START records at once.
        b.page.pickers = c.start == Start::Schedule
                             ? pickerValues({2013, 5, 7}, {22, 0, 0}, {2013, 5, 9}, {6, 30, 0})
                             : pickerValues({2013, 5, 7}, {21, 0, 0}, {2013, 5, 8}, {6, 30, 0});
        if (c.start != Start::None)
            b.control.startStopClicked();
        // Each start state writes a different number of lines. Counting them here lets each case's
        // expected list hold only what the quit adds.
        const std::size_t before = b.logLines().size();
        // Set after the start so that START itself always sees the link up.
        b.link.linkConnected = c.linkAtQuit;

        b.control.programQuit("SIGTERM");

        const Lines lines = b.logLines();
        ASSERT_GE(lines.size(), before);
        EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()), c.lines);
        EXPECT_TRUE(b.page.questions.empty());
        EXPECT_TRUE(b.page.timerDue.empty());
        EXPECT_FALSE(b.page.countdown);
        EXPECT_FALSE(b.link.recordingActive.load());
        EXPECT_FALSE(b.file.isOpen());
    }
}

} // namespace
} // namespace dormivo::test
