/*
 * Exercises the simulator's parts in-process, with no pseudo-terminal: the text scenario parser
 * and its lookup by time, the generated night scenario, the noise maker that cuts frames into
 * pieces and adds stray bytes, and the parser of the simulator's command line. A scenario is asked
 * for the step at a time in seconds through `at`, and it answers with a step kind (Send, Silent or
 * Unplug) and, for Send, the frame values. The noise test feeds the encoded frames through
 * `NoiseMaker` and checks them back with `findLastFrame`, the scanner the recorder reads with.
 */
#include "link/FrameScanner.h"
#include "tools/sim/NoiseMaker.h"
#include "tools/sim/Scenario.h"
#include "tools/sim/SimOptions.h"

#include <gtest/gtest.h>

#include <bit>
#include <set>

namespace dormivo::sim {
namespace {

// A step holds from its time until the time of the next line, and the last line holds for ever.
// Comments after "#" and blank lines are skipped, and the hex mask may be upper case.
TEST(ScenarioFile, StepsHoldUntilTheNextLine) {
    std::string error;
    auto scenario = parseScenarioText("# level mask action\n"
                                      "0   1 0f0 0\n"
                                      "1.5 5 FFF 4   # loud\n"
                                      "\n"
                                      "2   silent\n"
                                      "3   0 0 0\n"
                                      "4   unplug\n",
                                      error);
    ASSERT_NE(scenario, nullptr) << error;
    struct Expect {
        double at;
        SimStep::Kind kind;
        FrameValues values;
    };
    // At 1.49 s the first step still holds, and at 99 s, past the last line, the unplug still
    // holds. `FrameValues` has five fields, and lines give only the first three.
    const std::vector<Expect> expected = {
        {0.0, SimStep::Kind::Send, {1, 0x0F0, 0, 0, 0}},
        {1.49, SimStep::Kind::Send, {1, 0x0F0, 0, 0, 0}},
        {1.5, SimStep::Kind::Send, {5, 0xFFF, 4, 0, 0}},
        {2.5, SimStep::Kind::Silent, {}},
        {3.9, SimStep::Kind::Send, {0, 0, 0, 0, 0}},
        {4.0, SimStep::Kind::Unplug, {}},
        {99, SimStep::Kind::Unplug, {}},
    };
    for (const Expect& e : expected) {
        const SimStep step = scenario->at(e.at);
        EXPECT_EQ(step.kind, e.kind) << e.at;
        if (e.kind == SimStep::Kind::Send) {
            EXPECT_EQ(step.values, e.values) << e.at;
        }
    }
}

TEST(ScenarioFile, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // A time that is no number, a time earlier than the line before, a value out of range (1000
    // hex for the mask, 256 or -1 for the level), a missing action and an unknown step word are
    // each refused.
    const std::vector<Case> cases = {
        {"0 1 0 0\nabc 1 0 0\n", "line 2: a time in seconds comes first"},
        {"2 1 0 0\n1 1 0 0\n", "line 2: time goes backwards"},
        {"0 1 1000 0\n", "line 1: expected"},
        {"0 256 0 0\n", "line 1: expected"},
        {"0 -1 0 0\n", "line 1: expected"},
        {"0 1 0\n", "line 1: expected"},
        {"0 quiet\n", "line 1: expected"},
        {"# only a comment\n", "the scenario holds no step"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(parseScenarioText(c.text, error), nullptr) << c.text;
        // Only the start of the message is compared, so what follows "expected" may change.
        EXPECT_TRUE(error.starts_with(c.error)) << c.text << " gave: " << error;
    }
}

TEST(NightScenario, ShowsEverythingTheMonitorsCanShow) {
    auto night = makeNightScenario(2013);
    std::set<int> levels;
    std::set<int> actions;
    std::uint16_t sensorsSeen = 0;
    bool headLifted = false;
    bool actionWhileSnoring = false;
    // Half an hour at 20 frames a second.
    for (int i = 0; i < 36000; ++i) {
        const SimStep step = night->at(i / 20.0);
        ASSERT_EQ(step.kind, SimStep::Kind::Send);
        const FrameValues& v = step.values;
        levels.insert(v.snoreLevel);
        actions.insert(v.actionState);
        sensorsSeen |= v.sensorMask;
        headLifted |= v.sensorMask == 0;
        actionWhileSnoring |= v.actionState != 0 && v.snoreLevel > 0;
        // The head lies on one run of neighbouring sensors.
        if (v.sensorMask != 0) {
            // Shifting out the trailing zeros leaves the run at bit 0, and a run of ones plus one
            // has no bit in common with it. For example 0x0F0 gives 0xF and 0xF & 0x10 = 0, while
            // 0x0A0 gives 0x5 and 0x5 & 0x6 = 4.
            const unsigned run = v.sensorMask >> std::countr_zero(v.sensorMask);
            EXPECT_EQ(run & (run + 1), 0u) << std::hex << v.sensorMask;
        }
        ASSERT_LE(v.sensorMask, 0x0FFF);
    }
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(actions, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(sensorsSeen, 0x0FFF) << "the head visits all twelve sensors";
    EXPECT_TRUE(headLifted);
    EXPECT_TRUE(actionWhileSnoring);
}

// The night depends only on its seed, so the same seed gives the same frames at the same times.
TEST(NightScenario, SameSeedSameNight) {
    auto a = makeNightScenario(7);
    auto b = makeNightScenario(7);
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(a->at(i / 20.0).values, b->at(i / 20.0).values) << i;
    }
}

TEST(NoiseMaker, ParserStillFindsEveryFrameSent) {
    NoiseMaker noise(99);
    auto night = makeNightScenario(3);
    std::vector<std::uint8_t> stream;
    int splits = 0;
    // After each frame is added, the scanner must find that frame as the last whole one in
    // everything received so far, even with noise and split writes around it.
    for (int i = 0; i < 400; ++i) {
        const FrameValues sent = night->at(i / 20.0).values;
        const auto writes = noise.writesFor(encodeFrame(sent));
        // Counts the frames that went out in more than one write.
        splits += writes.size() > 1;
        for (const auto& w : writes) {
            stream.insert(stream.end(), w.begin(), w.end());
        }
        ASSERT_EQ(findLastFrame(stream), sent) << "frame " << i;
    }
    EXPECT_GT(splits, 0);
    EXPECT_GT(stream.size(), 400 * kFrameSize) << "noise was added";
}

// With no arguments the options are the night scenario at 20 Hz. "silent-after" and "unplug-after"
// need a number of seconds after them, and a rate of 0, an option missing its value and an unknown
// option are refused.
TEST(SimOptions, Arguments) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        std::string scenario;
        double seconds;
        double hz;
    };
    const std::vector<Case> cases = {
        {{}, true, "night", 0, 20},
        {{"--link", "/tmp/p", "--hz", "50", "--scenario", "quiet", "--noise"},
         true,
         "quiet",
         0,
         50},
        {{"--scenario", "silent-after", "12.5"}, true, "silent-after", 12.5, 20},
        {{"--scenario", "unplug-after", "3"}, true, "unplug-after", 3, 20},
        {{"--scenario", "unplug-after"}, false, "", 0, 0},
        {{"--scenario", "silent-after", "soon"}, false, "", 0, 0},
        {{"--hz", "0"}, false, "", 0, 0},
        {{"--link"}, false, "", 0, 0},
        {{"--volume", "3"}, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SimOptions options;
        std::string error;
        const bool ok = parseSimOptions(c.args, options, error);
        EXPECT_EQ(ok, c.ok) << error;
        // The parsed values are compared only when the parse was meant to succeed and did.
        if (ok && c.ok) {
            EXPECT_EQ(options.scenario, c.scenario);
            EXPECT_EQ(options.scenarioSeconds, c.seconds);
            EXPECT_EQ(options.hz, c.hz);
        }
    }
}

} // namespace
} // namespace dormivo::sim
