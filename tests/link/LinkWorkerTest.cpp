/*
 * Drives LinkWorker through whole runs against a simulated pillow. FakeSleeper moves a manual
 * clock instead of sleeping and sets the stop flag at a chosen moment. FakeDevice's timeline
 * decides what each read returns, and the listener and writer log each call with its clock time.
 * The expected times follow from 100 ms cycles, 31 empty reads before silence is reported, 601
 * before the port closes, a 5 s pause before searching again, a search every 15 s while no port
 * opens, and a filler line every 1.1 s of searching while recording.
 */
#include "link/LinkWorker.h"
#include "link/LinkWorkerThread.h"
#include "tests/link/LinkFakes.h"

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

using Timeline = std::map<std::int64_t, DeviceMode>;
using States = std::vector<LinkState>;
constexpr LinkState kNoPort = LinkState::NoPort;
constexpr LinkState kSilent = LinkState::Silent;
constexpr LinkState kFlowing = LinkState::Flowing;
constexpr LinkState kStopped = LinkState::Stopped;

// One worker against a fake pillow on a manual clock; run() returns once the
// worker has ended, which it does after the stop moment.
struct WorkerRig {
    // The worker is only built in run(), so a test can still set refusals, writer answers or the
    // stop flag after constructing the rig.
    WorkerRig(Timeline timeline, std::int64_t stopAtMs, bool recording)
        : device(clock, std::move(timeline)), sleeper(clock, shared, stopAtMs) {
        shared.recordingActive = recording;
    }
    void run() {
        LinkWorker worker(shared, listener, writer, opener, {"/dev/ttyACM1", "/dev/ttyACM0"},
                          sleeper);
        worker.run();
    }
    // Filler lines are the ones with level 8, which frameAt never sends, since its level runs from
    // 0 to 5.
    std::vector<WrittenLine> fillerLines() const {
        std::vector<WrittenLine> fillers;
        for (const WrittenLine& l : writer.lines) {
            if (l.level == 8) {
                fillers.push_back(l);
            }
        }
        return fillers;
    }

    // Members are initialised in declaration order, so clock and shared exist before device and
    // sleeper take references to them; moving those declarations up would bind unbuilt members.
    ManualClock clock{0};
    LinkShared shared;
    FakeDevice device;
    // Only /dev/ttyACM0 opens. /dev/ttyACM1, which run() passes first, is always missing, so each
    // search tries it first in vain.
    FakeOpener opener{device, "/dev/ttyACM0"};
    FakeSleeper sleeper;
    RecordingListener listener{clock};
    RecordingWriter writer{clock};
};

// A finished worker leaves no fake port alive, no port handle and the connected flag at 0, and its
// last report is Stopped.
void expectEndedCleanly(const WorkerRig& rig) {
    EXPECT_EQ(rig.device.livePorts, 0);
    EXPECT_EQ(rig.shared.portHandle, nullptr);
    EXPECT_EQ(rig.shared.linkConnected.load(), 0);
    ASSERT_FALSE(rig.listener.calls.empty());
    ASSERT_TRUE(rig.listener.calls.back().status.has_value());
    EXPECT_EQ(rig.listener.calls.back().status->state, LinkState::Stopped);
}

TEST(LinkWorker, DataAtOnceIsRecordedOneLinePerCycle) {
    WorkerRig rig({{0, DeviceMode::Streaming}}, 1000, true);
    rig.run();
    EXPECT_EQ(rig.listener.stateChanges(), (States{kFlowing, kStopped}));
    // A stop at 1000 ms allows the reads at 0, 100, .. 900: ten cycles, one line each, with the
    // values the device sent at that moment.
    ASSERT_EQ(rig.writer.lines.size(), 10u);
    for (std::size_t i = 0; i < rig.writer.lines.size(); ++i) {
        const std::int64_t at = static_cast<std::int64_t>(i) * 100;
        const FrameValues sent = frameAt(at);
        EXPECT_EQ(rig.writer.lines[i],
                  (WrittenLine{at, sent.snoreLevel, sent.sensorMask, sent.actionState}));
    }
    EXPECT_EQ(rig.shared.liveSample.read(), frameAt(900));
    // Every read is followed by a purge.
    EXPECT_EQ(rig.device.purges, rig.device.reads);
    EXPECT_EQ(rig.opener.attempts, (std::vector<std::string>{"/dev/ttyACM1", "/dev/ttyACM0"}));
    expectEndedCleanly(rig);
}

TEST(LinkWorker, ShortSilenceTurnsTheLampGreyAndBackWithoutFiller) {
    WorkerRig rig(
        {{0, DeviceMode::Streaming}, {1000, DeviceMode::Silent}, {5000, DeviceMode::Streaming}},
        6000, true);
    rig.run();
    EXPECT_EQ(rig.listener.stateChanges(), (States{kFlowing, kSilent, kFlowing, kStopped}));
    // The 31st empty read: the reads at 1000 .. 4000 ms.
    EXPECT_EQ(rig.listener.firstReport(kSilent, 0), 4000);
    EXPECT_EQ(rig.listener.firstReport(kFlowing, 4000), 5000);
    EXPECT_TRUE(rig.fillerLines().empty());
    EXPECT_EQ(rig.listener.firstSampleChange(1000), 5000) << "nothing cleared while silent";
    // Silence keeps the port: it was opened only once.
    EXPECT_EQ(rig.device.opens.size(), 1u);
    expectEndedCleanly(rig);
}

TEST(LinkWorker, LongSilenceClosesThePortAndReopensAfterThePause) {
    WorkerRig rig({{0, DeviceMode::Streaming}, {1000, DeviceMode::Silent}}, 70000, true);
    rig.run();
    // The 601st empty read is the one at 61000 ms; the pause ends 5 s later.
    ASSERT_EQ(rig.device.opens, (std::vector<std::int64_t>{0, 66000}));
    // Closing at the 601st empty read also clears the live sample then, leaving only its seventh
    // byte, as checked below.
    EXPECT_EQ(rig.device.closes.front(), 61000);
    EXPECT_EQ(rig.listener.firstSampleChange(1000), 61000);
    // Silent again after the reopening, since the pillow still sends nothing.
    EXPECT_EQ(rig.listener.stateChanges(),
              (States{kFlowing, kSilent, kNoPort, kFlowing, kSilent, kStopped}));
    EXPECT_EQ(rig.listener.firstReport(kNoPort, 0), 61000);
    EXPECT_EQ(rig.listener.firstReport(kFlowing, 61000), 66000);
    EXPECT_EQ(rig.shared.liveSample.read(), (FrameValues{0, 0, 0, 0, frameAt(900).auxByte7}));
    EXPECT_TRUE(rig.fillerLines().empty());
    expectEndedCleanly(rig);
}

TEST(LinkWorker, ReadFailures) {
    struct Case {
        const char* name;
        Timeline timeline;
        std::vector<std::int64_t> opens;
        States states;
        bool cleared;
    };
    const std::vector<Case> cases = {
        // Unplugged at 2000: both reads of that cycle fail, the port closes
        // at 2100, and after the pause the search finds nothing.
        {"unplugged",
         {{0, DeviceMode::Streaming}, {2000, DeviceMode::Absent}},
         {0},
         {kFlowing, kNoPort, kStopped},
         true},
        // One failed read and a working port on the second try: no drop.
        {"one failed read",
         {{0, DeviceMode::Streaming}, {2000, DeviceMode::Absent}, {2050, DeviceMode::Streaming}},
         {0},
         {kFlowing, kStopped},
         false},
        // Unplugged and back during the pause: opened again when it ends.
        {"replugged during the pause",
         {{0, DeviceMode::Streaming}, {2000, DeviceMode::Absent}, {4000, DeviceMode::Streaming}},
         {0, 7100},
         {kFlowing, kNoPort, kFlowing, kStopped},
         true},
    };
    for (const Case& c : cases) {
        // Not recording, so no filler lines enter these cases.
        WorkerRig rig(c.timeline, 9000, false);
        rig.run();
        EXPECT_EQ(rig.device.opens, c.opens) << c.name;
        EXPECT_EQ(rig.listener.stateChanges(), c.states) << c.name;
        // The live sample changes at exactly 2100 only when the port was dropped and the sample
        // cleared.
        EXPECT_EQ(rig.listener.firstSampleChange(2000) == 2100, c.cleared) << c.name;
        if (c.cleared) {
            EXPECT_EQ(rig.device.closes.front(), 2100) << c.name;
            EXPECT_EQ(rig.listener.firstReport(kNoPort, 0), 2100) << c.name;
        }
        expectEndedCleanly(rig);
    }
}

TEST(LinkWorker, SearchingWhileRecordingWritesFillerLines) {
    WorkerRig rig({{0, DeviceMode::Absent}}, 16500, true);
    rig.run();
    std::vector<WrittenLine> expected;
    // Fillers come every 11 cycles from 0: 0, 1100, .. 14300 ms. The search at 15000 restarts that
    // count, adding 15000 and 16100 before the stop at 16500.
    for (std::int64_t tick = 0; tick < 150; tick += 11) {
        expected.push_back({tick * 100, 8, 0xFFF, 8});
    }
    // The next 15 s wait starts after the failed search at 15000 ms.
    expected.push_back({15000, 8, 0xFFF, 8});
    expected.push_back({16100, 8, 0xFFF, 8});
    EXPECT_EQ(rig.writer.lines, expected);
    // Searches run at 0 and at 15000 ms, each trying both names.
    EXPECT_EQ(rig.opener.attempts.size(), 4u) << "two full searches";
    EXPECT_EQ(rig.listener.firstReport(kNoPort, 0), 0);
    EXPECT_EQ(rig.listener.stateChanges(), (States{kNoPort, kStopped}));
    expectEndedCleanly(rig);
}

TEST(LinkWorker, TheReasonNoPortOpenedIsReportedUntilOneOpens) {
    WorkerRig rig({{0, DeviceMode::Absent}, {20000, DeviceMode::Streaming}}, 31000, false);
    rig.opener.refusals["/dev/ttyACM1"] = OpenFailure::PermissionDenied;
    rig.run();
    // The report names the refused port and its reason, although the other name was merely
    // missing.
    const auto refused = LinkStatus{kNoPort, OpenFailure::PermissionDenied, "/dev/ttyACM1"};
    ASSERT_FALSE(rig.listener.calls.empty());
    EXPECT_EQ(rig.listener.calls.front().status, refused);
    EXPECT_EQ(rig.listener.calls.front().ms, 0);
    // Told again with every search round, the refused port outweighing the
    // missing one; then the open port by name.
    EXPECT_EQ(rig.listener.firstReport(kNoPort, 100), 15000);
    EXPECT_EQ(rig.listener.stateChanges(), (States{kNoPort, kFlowing, kStopped}));
    // The Stopped report keeps the name of the port that last opened.
    EXPECT_EQ(rig.listener.lastStatus(), (LinkStatus{kStopped, OpenFailure::None, "/dev/ttyACM0"}));
}

TEST(LinkWorker, FillerLineTheFileRefusedIsReported) {
    WorkerRig rig({{0, DeviceMode::Absent}}, 500, true);
    rig.writer.accepts = false;
    rig.run();
    EXPECT_TRUE(rig.shared.sampleWriteFailed.load());
}

TEST(LinkWorker, StopIsHonouredWithinOneCycleInEveryState) {
    struct Case {
        const char* name;
        Timeline timeline;
        std::int64_t stopAt;
    };
    const std::vector<Case> cases = {
        {"searching", {{0, DeviceMode::Absent}}, 5050},
        {"connected", {{0, DeviceMode::Streaming}}, 1050},
        {"silent", {{0, DeviceMode::Streaming}, {1000, DeviceMode::Silent}}, 6050},
        {"between two failed reads",
         {{0, DeviceMode::Streaming}, {2000, DeviceMode::Absent}},
         2050},
        {"drop pause", {{0, DeviceMode::Streaming}, {2000, DeviceMode::Absent}}, 3050},
        {"drop pause after silence", {{0, DeviceMode::Silent}}, 63050},
    };
    for (const Case& c : cases) {
        WorkerRig rig(c.timeline, c.stopAt, true);
        rig.run();
        // The stop flag is set at stopAt, so ending more than one 100 ms cycle after it fails the
        // test.
        EXPECT_LE(rig.clock.nowMillis(), c.stopAt + 100) << c.name;
        // Only the searching case may write fillers; the drop pause after silence writes none
        // although recording is on.
        EXPECT_TRUE(rig.fillerLines().empty() || c.timeline.at(0) == DeviceMode::Absent) << c.name;
        expectEndedCleanly(rig);
    }
}

// With the stop already asked, the worker neither searches nor writes, and reports only Stopped.
TEST(LinkWorker, StopAskedBeforeTheStartEndsWithoutSearching) {
    WorkerRig rig({{0, DeviceMode::Absent}}, 0, true);
    rig.shared.linkStopRequested = true;
    rig.run();
    EXPECT_TRUE(rig.writer.lines.empty());
    EXPECT_EQ(rig.listener.stateChanges(), (States{kStopped}));
    expectEndedCleanly(rig);
}

TEST(LinkWorkerThread, OneWorkerAtATimeAndAStaleStopIsCleared) {
    // The fake sleeper never asks for the stop itself: only stopAndWait does.
    WorkerRig rig({{0, DeviceMode::Absent}}, INT64_MAX, false);
    LinkWorkerThread thread;
    const auto makeWorker = [&rig] {
        return std::make_unique<LinkWorker>(rig.shared, rig.listener, rig.writer, rig.opener,
                                            std::vector<std::string>{"/dev/ttyACM0"}, rig.sleeper);
    };
    rig.shared.linkStopRequested = true; // left over from the previous worker
    // start() must clear the stale flag before the worker runs, since a stop asked before the
    // start ends a worker without searching.
    ASSERT_TRUE(thread.start(rig.shared, makeWorker()));
    EXPECT_FALSE(rig.shared.linkStopRequested.load()) << "cleared before the worker runs";
    EXPECT_FALSE(thread.start(rig.shared, makeWorker())) << "a worker still runs";
    thread.stopAndWait();
    EXPECT_FALSE(thread.running());
    expectEndedCleanly(rig);

    // The next page visit starts a new worker once the old one has ended.
    ASSERT_TRUE(thread.start(rig.shared, makeWorker()));
    thread.stopAndWait();
    expectEndedCleanly(rig);
}

} // namespace
} // namespace dormivo::test
