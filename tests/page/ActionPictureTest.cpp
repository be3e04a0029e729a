/*
 * Drives ActionAnimator against a ManualClock and checks which action pictures it reports and
 * when. ScriptedSleeper stands in for real waiting: each sleep moves the clock and stores the
 * script entry in force at the new time into the LiveSample the animator reads. It raises the stop
 * flag once the clock reaches the case's end. Each AnimationCase lists the (time, picture) reports
 * the animator's callback must make and the picture it must leave in the shared atomic.
 */
#include "link/LiveSample.h"
#include "link/Sleeper.h"
#include "platform/Clock.h"
#include "recording/ui/ActionAnimator.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace dormivo {
namespace {

// Only the action and the snoring level are set; every other field keeps the FrameValues defaults.
FrameValues sample(std::uint8_t action, std::uint8_t level) {
    FrameValues v;
    v.actionState = action;
    v.snoreLevel = level;
    return v;
}

// Moves the clock instead of waiting, puts the scripted samples into the live
// sample when their moment comes, and asks the loop to end at `until`.
class ScriptedSleeper final : public Sleeper {
public:
    ScriptedSleeper(ManualClock& clock, LiveSample& live, std::atomic<bool>& stop,
                    std::map<std::int64_t, FrameValues> script, std::int64_t until)
        : clock_(clock), live_(live), stop_(stop), script_(std::move(script)), until_(until) {
        // Applied once here so the time-0 entry is already in the live sample before the animator
        // first reads it.
        apply();
    }
    void sleepMillis(int ms) override {
        clock_.advanceMillis(ms);
        apply();
        // Stop is raised only here, after a sleep, so the clock ends at the first sleep that
        // reaches or passes until; the test expects that to be until itself.
        if (clock_.nowMillis() >= until_) {
            stop_.store(true);
        }
    }

private:
    void apply() {
        // upper_bound finds the first entry after now, so the one before it is the latest entry at
        // or before now: with entries at 0 and 2000 and now 1500, the 0 entry is stored. Before
        // the first entry nothing is stored.
        auto it = script_.upper_bound(clock_.nowMillis());
        if (it != script_.begin()) {
            live_.store(std::prev(it)->second);
        }
    }
    ManualClock& clock_;
    LiveSample& live_;
    std::atomic<bool>& stop_;
    std::map<std::int64_t, FrameValues> script_;
    std::int64_t until_;
};

using Change = std::pair<std::int64_t, int>; // (ms, picture)

struct AnimationCase {
    const char* name;
    std::map<std::int64_t, FrameValues> script;
    std::int64_t until;
    std::vector<Change> changes;
    int finalPicture;
};

class ActionPictureRulesTest : public ::testing::TestWithParam<AnimationCase> {};

TEST_P(ActionPictureRulesTest, PicturesChangeAtTheEvaluationsTheRulesGive) {
    const AnimationCase& c = GetParam();
    ManualClock clock;
    LiveSample live;
    std::atomic<bool> stop{false};
    // Starts at -1, a value no case expects, so the final check shows that the animator wrote it.
    std::atomic<int> actionPicture{-1};
    ScriptedSleeper sleeper(clock, live, stop, c.script, c.until);
    std::vector<Change> changes;
    ActionAnimator animator(live, stop, actionPicture, sleeper,
                            [&](int picture) { changes.emplace_back(clock.nowMillis(), picture); });

    animator.run();

    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(actionPicture.load(), c.finalPicture);
    EXPECT_EQ(clock.nowMillis(), c.until) << "the loop ends at the first check after the stop";
}

// In these cases reports fall only on multiples of 1500 ms, so a script change at 1000 or 2000
// shows at the next multiple. In NoActionShowsTheRestingHead the action 0 stored at 2000 first
// gives picture 0 at 3000. The last case reports nothing yet still expects 0 in the atomic.
INSTANTIATE_TEST_SUITE_P(
    Rules, ActionPictureRulesTest,
    ::testing::Values(AnimationCase{"RearViewAlternatesWhileSnoring",
                                    {{0, sample(2, 3)}},
                                    4600,
                                    {{0, 1}, {1500, 2}, {3000, 1}, {4500, 2}},
                                    2},
                      AnimationCase{"NoSnoringKeepsThePicture",
                                    {{0, sample(2, 3)}, {2000, sample(2, 0)}},
                                    6100,
                                    {{0, 1}, {1500, 2}},
                                    2},
                      AnimationCase{"NoActionShowsTheRestingHead",
                                    {{0, sample(4, 2)}, {2000, sample(0, 2)}},
                                    3100,
                                    {{0, 3}, {1500, 4}, {3000, 0}},
                                    0},
                      AnimationCase{"SideAndRearViewShareOneAlternation",
                                    {{0, sample(1, 1)}, {1000, sample(5, 1)}},
                                    3100,
                                    {{0, 1}, {1500, 4}, {3000, 3}},
                                    3},
                      AnimationCase{"UnknownActionLeavesTheAlternationAsItWas",
                                    {{0, sample(2, 3)}, {1000, sample(7, 3)}, {2000, sample(3, 3)}},
                                    3100,
                                    {{0, 1}, {1500, 0}, {3000, 2}},
                                    2},
                      AnimationCase{
                          "RestingHeadAtTheStartIsNoChange", {{0, sample(0, 5)}}, 1600, {}, 0}),
    [](const ::testing::TestParamInfo<AnimationCase>& info) { return info.param.name; });

} // namespace
} // namespace dormivo
