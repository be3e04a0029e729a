/*
 * Covers the recorder pieces that need no device. RecorderMachine turns link, quit, duration and
 * write events into start, stop and exit decisions. The tests also drive the RecordOptions parser
 * with and without a daily schedule, the English link-loss message, and RecordLinkListener, which
 * turns link status reports into printed lines and queued events. Each piece is driven by table
 * cases and checked step by step.
 */
#include "tools/record/LinkLossMessage.h"
#include "tools/record/RecordLinkListener.h"
#include "tools/record/RecordOptions.h"
#include "tools/record/RecorderMachine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <grp.h>
#include <unistd.h>

namespace dormivo::record {
namespace {

using Event = RecorderMachine::Event;
using Exit = RecorderMachine::Exit;

// What one machine step should return: whether to begin a block, end one or report the lost link,
// and the exit state after the event.
struct Expected {
    bool start;
    bool stop;
    bool loss;
    Exit exit;
};

TEST(RecorderMachine, EventsInTurn) {
    struct Case {
        const char* name;
        bool keepGoing;
        std::vector<Event> events;
        std::vector<Expected> steps;
    };
    // An event that repeats the current link state does nothing: a second LinkUp starts no block,
    // and a LinkDown while already down stops none. Without keepGoing, a LinkDown while recording
    // ends the run as LinkLost. With keepGoing the block stops and the loss is reported, but the
    // run continues, and the next LinkUp starts a new block. WriteFailed ends the run even with
    // keepGoing.
    const std::vector<Case> cases = {
        {"waits for the pillow, records, ends on quit",
         false,
         {Event::LinkDown, Event::LinkUp, Event::LinkUp, Event::Quit},
         {{false, false, false, Exit::Running},
          {true, false, false, Exit::Running},
          {false, false, false, Exit::Running},
          {false, true, false, Exit::Done}}},
        {"link loss ends the run",
         false,
         {Event::LinkUp, Event::LinkDown},
         {{true, false, false, Exit::Running}, {false, true, true, Exit::LinkLost}}},
        {"keep going: a new block when the pillow is back",
         true,
         {Event::LinkUp, Event::LinkDown, Event::LinkDown, Event::LinkUp, Event::DurationOver},
         {{true, false, false, Exit::Running},
          {false, true, true, Exit::Running},
          {false, false, false, Exit::Running},
          {true, false, false, Exit::Running},
          {false, true, false, Exit::Done}}},
        {"quit before any pillow", false, {Event::Quit}, {{false, false, false, Exit::Done}}},
        {"the file refuses a line",
         true,
         {Event::LinkUp, Event::WriteFailed},
         {{true, false, false, Exit::Running}, {false, true, false, Exit::WriteFailed}}},
    };
    // Each case gets a fresh machine, and steps[i] holds the expectations for events[i], so the
    // two lists must have the same length.
    for (const Case& c : cases) {
        RecorderMachine machine(c.keepGoing);
        for (std::size_t i = 0; i < c.events.size(); ++i) {
            const RecorderMachine::Step s = machine.on(c.events[i]);
            const Expected& e = c.steps[i];
            EXPECT_EQ(s.startBlock, e.start) << c.name << " step " << i;
            EXPECT_EQ(s.stopBlock, e.stop) << c.name << " step " << i;
            EXPECT_EQ(s.reportLinkLoss, e.loss) << c.name << " step " << i;
            EXPECT_EQ(s.exit, e.exit) << c.name << " step " << i;
        }
    }
}

TEST(RecordOptions, Arguments) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        RecordOptions expected;
    };
    // Expected fields run remark, duration, keepGoing, file. Exactly one file argument is needed,
    // as no file and two files are both refused. A duration of zero, a duration that is not a
    // number, an option without its value and an unknown option are refused too.
    const std::vector<Case> cases = {
        {{"/tmp/n.gnf"}, true, {"", std::nullopt, false, "/tmp/n.gnf"}},
        {{"--remark", "Night 1", "--duration", "10", "--keep-going", "n.gnf"},
         true,
         {"Night 1", 10.0, true, "n.gnf"}},
        {{}, false, {}},
        {{"--duration", "0", "n.gnf"}, false, {}},
        {{"--duration", "ten", "n.gnf"}, false, {}},
        {{"a.gnf", "b.gnf"}, false, {}},
        {{"--remark"}, false, {}},
        {{"--verbose", "n.gnf"}, false, {}},
    };
    // On failure only a non-empty error is required; the options are not compared.
    for (const Case& c : cases) {
        RecordOptions options;
        std::string error;
        ASSERT_EQ(parseRecordOptions(c.args, options, error), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(options.remark, c.expected.remark);
            EXPECT_EQ(options.durationSeconds, c.expected.durationSeconds);
            EXPECT_EQ(options.keepGoing, c.expected.keepGoing);
            EXPECT_EQ(options.file, c.expected.file);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(RecordOptions, ScheduleArguments) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> window; // "start end from to" as written back, or refused
    };
    // Writes a window back as unpadded numbers, with a dash for a missing day, so each case fits
    // one string. For example, 22:00-06:30 becomes "22:0:0 6:30:0 - -".
    const auto text = [](const DailyWindow& w) {
        char buffer[96];
        const auto date = [](const std::optional<CalendarDate>& d) {
            return d ? std::to_string(d->year) + "-" + std::to_string(d->month) + "-" +
                           std::to_string(d->day)
                     : std::string("-");
        };
        std::snprintf(buffer, sizeof buffer, "%d:%d:%d %d:%d:%d %s %s", w.start.hour,
                      w.start.minute, w.start.second, w.end.hour, w.end.minute, w.end.second,
                      date(w.from).c_str(), date(w.to).c_str());
        return std::string(buffer);
    };
    // Accepted forms: HH:MM or HH:MM:SS with two digits per field, an end earlier than the start,
    // and --from and --to as YYYY-MM-DD on either side of --schedule. Refused forms: hour 24,
    // minute 60, a single time, one-digit fields, February 29 in a non-leap year, a two-digit
    // year, --from without --schedule, and --schedule together with --duration.
    const std::vector<Case> cases = {
        {{"--schedule", "22:00-06:30", "n.gnf"}, "22:0:0 6:30:0 - -"},
        {{"--schedule", "21:59:30-07:00:15", "--from", "2013-05-07", "--to", "2013-05-09",
          "--keep-going", "n.gnf"},
         "21:59:30 7:0:15 2013-5-7 2013-5-9"},
        {{"--to", "2024-02-29", "--schedule", "00:00-23:59", "n.gnf"}, "0:0:0 23:59:0 - 2024-2-29"},
        {{"--schedule", "24:00-06:30", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:00", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:0-6:30", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:00-06:60", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:00-06:30", "--from", "2013-02-29", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:00-06:30", "--to", "13-05-09", "n.gnf"}, std::nullopt},
        {{"--from", "2013-05-07", "n.gnf"}, std::nullopt},
        {{"--schedule", "22:00-06:30", "--duration", "10", "n.gnf"}, std::nullopt},
    };
    for (const Case& c : cases) {
        RecordOptions options;
        std::string error;
        const bool ok = parseRecordOptions(c.args, options, error);
        ASSERT_EQ(ok, c.window.has_value()) << c.args[1] << ": " << error;
        if (ok) {
            ASSERT_TRUE(options.schedule);
            EXPECT_EQ(text(*options.schedule), *c.window);
            EXPECT_EQ(options.file, "n.gnf");
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST(LinkLossMessage, EnglishMonthAndLocalTime) {
    // With TZ set to UTC and tzset called, local time equals UTC, so the stamp in the message is
    // fixed. The expected text, its spacing and quotes included, is matched exactly.
    setenv("TZ", "UTC", 1);
    tzset();
    // 2013-05-07 22:31:40 UTC.
    EXPECT_EQ(linkLossMessage(1367965900),
              "USB connection is failed at time'2013-May-07 22:31:40'recording quit");
    EXPECT_EQ(linkLossMessage(1356998400),
              "USB connection is failed at time'2013-Jan-01 00:00:00'recording quit");
}

// What the recorder makes of the link's reports: the lines it says and the
// events its main thread gets.
struct ListenerRun {
    std::string said;
    std::vector<Event> events;
};

// Feeds the reports in order to a RecordLinkListener writing into an in-memory stream, then
// collects the events queued by then. fclose must come before text and size are read, because
// open_memstream updates them on flush or close. events.next(now) returns one due event at a time,
// and the first empty result ends the loop.
ListenerRun listen(const std::vector<LinkStatus>& reports) {
    RecordEvents events;
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    RecordLinkListener listener(events, out);
    for (const LinkStatus& status : reports) {
        listener.linkStatusChanged(status);
    }
    std::fclose(out);
    ListenerRun run{std::string(text, size), {}};
    std::free(text);
    const auto now = std::chrono::steady_clock::now();
    while (const std::optional<Event> event = events.next(now)) {
        run.events.push_back(*event);
    }
    return run;
}

TEST(RecordLinkListener, SaysOnceThatPermissionWasRefused) {
    const LinkStatus refused{LinkState::NoPort, OpenFailure::PermissionDenied, "/dev/ttyACM1"};
    // Three identical refusals print the permission advice once, one link-down line and one
    // LinkDown event: a report of the state already held adds nothing.
    const ListenerRun run = listen({refused, refused, refused});
    const std::string expected = "dormivo-record: permission to open /dev/ttyACM1 refused; add the "
                                 "user to the dialout group (sudo usermod -aG dialout $USER) and "
                                 "log in again\n"
                                 "dormivo-record: link down\n";
    EXPECT_EQ(run.said, expected);
    EXPECT_EQ(run.events, (std::vector<Event>{Event::LinkDown}));
}

TEST(RecordLinkListener, NamesTheGroupThatOwnsTheRefusedPort) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another group needs root";
    char port[] = "/tmp/dormivo-refused-XXXXXX";
    const int fd = mkstemp(port);
    ASSERT_GE(fd, 0);
    // The port file is given to the users group, so the advice must name that group in both places
    // instead of dialout.
    ASSERT_EQ(fchown(fd, static_cast<uid_t>(-1), getgrnam("users")->gr_gid), 0);
    close(fd);
    const ListenerRun run = listen({{LinkState::NoPort, OpenFailure::PermissionDenied, port}});
    unlink(port);
    EXPECT_NE(run.said.find("add the user to the users group (sudo usermod -aG users $USER)"),
              std::string::npos)
        << run.said;
}

TEST(RecordLinkListener, LinkUpAndDownAsTheStateChanges) {
    const LinkStatus missing{LinkState::NoPort, OpenFailure::Missing, "/dev/ttyUSB0"};
    const LinkStatus flowing{LinkState::Flowing, OpenFailure::None, "/dev/ttyACM0"};
    const LinkStatus silent{LinkState::Silent, OpenFailure::None, "/dev/ttyACM0"};
    const LinkStatus dropped{LinkState::NoPort, OpenFailure::None, "/dev/ttyACM0"};
    const LinkStatus stopped{LinkState::Stopped, OpenFailure::None, "/dev/ttyACM0"};
    // Flowing right after NoPort prints the port opened before link up, but Flowing after Silent
    // prints only link up. Silent and a dropped port each count as link down, and a second NoPort
    // adds nothing. Stopped at the end prints nothing and queues no event, which gives eight lines
    // and six events for eight reports.
    const ListenerRun run =
        listen({missing, flowing, silent, flowing, dropped, missing, flowing, stopped});
    EXPECT_EQ(run.said, "dormivo-record: link down\n"
                        "dormivo-record: port /dev/ttyACM0 opened\n"
                        "dormivo-record: link up\n"
                        "dormivo-record: link down\n"
                        "dormivo-record: link up\n"
                        "dormivo-record: link down\n"
                        "dormivo-record: port /dev/ttyACM0 opened\n"
                        "dormivo-record: link up\n");
    EXPECT_EQ(run.events, (std::vector<Event>{Event::LinkDown, Event::LinkUp, Event::LinkDown,
                                              Event::LinkUp, Event::LinkDown, Event::LinkUp}));
}

} // namespace
} // namespace dormivo::record
