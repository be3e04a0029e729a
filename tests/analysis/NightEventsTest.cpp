/*
 * Checks how a night's 30-second buckets become snoring, pillow-action and link-gap events, how
 * those events are summed and listed by kind and order, and how an event's bucket span is matched
 * to the nearest start and end entries. nightOf builds a night in memory from levels and action
 * states, and event builds an expected event whose duration comes from its bucket span. Each table
 * row runs nightEvents on a built night and compares the whole list, so the order of the events is
 * checked as well.
 */
#include "analysis/NightEvents.h"
#include "analysis/EnclosingRange.h"
#include "analysis/EventList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace dormivo {
namespace {

// A night of buckets 30 s apart from `first` ("hh:mm:ss" as seconds of the day).
NightBuckets nightOf(const std::vector<int>& levels, const std::vector<int>& actions,
                     int first = 22 * 3600) {
    NightBuckets night;
    night.bucketCount = static_cast<int>(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The modulo wraps labels past midnight: starting at 86340 (23:59:00), bucket 2 gives
        // 86400 % 86400 = 0, labelled 00:00:00 rather than 24:00:00.
        const int t = (first + 30 * static_cast<int>(i)) % 86400;
        char label[16];
        // The 10 characters of "[hh:mm:ss]" plus the terminator fit in 16; t / 60 % 60 takes the
        // minutes, so t = 79230 prints [22:00:30].
        std::snprintf(label, sizeof label, "[%02d:%02d:%02d]", t / 3600, t / 60 % 60, t % 60);
        night.timeLabels[i] = label;
        night.snoreLevels[i] = levels[i];
        // Only levels sets the count, so actions must hold at least as many entries as levels.
        night.actionStates[i] = actions[i];
    }
    return night;
}

// One-letter aliases keep the rows of expected events short.
constexpr auto S = NightEventKind::Snoring;
constexpr auto A = NightEventKind::PillowAction;
constexpr auto G = NightEventKind::LinkGap;

NightEvent event(NightEventKind kind, int first, int last, const char* start, const char* end,
                 int highest, bool quietAfter = false) {
    // The duration is the bucket count times 30 s, so buckets 0..1 give 60. The end text is passed
    // separately because it is the last bucket's label plus 30 s, written without brackets.
    return {kind, first, last, start, end, (last - first + 1) * 30, highest, quietAfter};
}

TEST(NightEvents, FindsEachRunOfTheWholeNight) {
    const struct {
        const char* name;
        std::vector<int> levels;
        std::vector<int> actions;
        int first;
        // Rows list events in the order nightEvents returns them: when a snoring run and an action
        // start at one bucket, the snoring event comes first. For an action, highest is its
        // largest action state, so states 1, 3, 4 and 5 give one action with highest 5.
        std::vector<NightEvent> events;
    } cases[] = {
        {"runs at the first and at the last bucket",
         {2, 3, 0, 0, 1, 4},
         {0, 0, 0, 0, 0, 0},
         22 * 3600,
         {event(S, 0, 1, "22:00:00", "22:01:00", 3), event(S, 4, 5, "22:02:00", "22:03:00", 4)}},
        {"a run broken by one filler bucket, whose action 8 is none",
         {2, 8, 3},
         {0, 8, 0},
         22 * 3600,
         {event(S, 0, 0, "22:00:00", "22:00:30", 2), event(G, 1, 1, "22:00:30", "22:01:00", 0),
          event(S, 2, 2, "22:01:00", "22:01:30", 3)}},
        {"an action answered by quiet, and one at the last bucket with nothing after it",
         {3, 3, 0, 2},
         {0, 1, 0, 2},
         22 * 3600,
         {event(S, 0, 1, "22:00:00", "22:01:00", 3),
          event(A, 1, 1, "22:00:30", "22:01:00", 1, true),
          event(S, 3, 3, "22:01:30", "22:02:00", 2), event(A, 3, 3, "22:01:30", "22:02:00", 2)}},
        {"an action followed by snoring or by a gap is not answered",
         {4, 4, 0, 4, 8, 0},
         {1, 0, 0, 3, 0, 0},
         22 * 3600,
         {event(S, 0, 1, "22:00:00", "22:01:00", 4), event(A, 0, 0, "22:00:00", "22:00:30", 1),
          event(S, 3, 3, "22:01:30", "22:02:00", 4), event(A, 3, 3, "22:01:30", "22:02:00", 3),
          event(G, 4, 4, "22:02:00", "22:02:30", 0)}},
        {"gentle and strong states run into one action",
         {2, 2, 2, 2, 0},
         {1, 3, 4, 5, 0},
         22 * 3600,
         {event(S, 0, 3, "22:00:00", "22:02:00", 2),
          event(A, 0, 3, "22:00:00", "22:02:00", 5, true)}},
        {"other states and levels above 5",
         {6, 9, 0, 0},
         {6, 7, 9, 8},
         22 * 3600,
         {event(G, 0, 1, "22:00:00", "22:01:00", 0)}},
        {"an end past midnight",
         {0, 5},
         {0, 0},
         23 * 3600 + 59 * 60,
         {event(S, 1, 1, "23:59:30", "00:00:00", 5)}},
        {"a quiet night", {0, 0, 0}, {0, 0, 0}, 22 * 3600, {}},
        {"no buckets", {}, {}, 22 * 3600, {}},
    };
    for (const auto& c : cases) {
        // The row name is streamed into the failure message, so a mismatch names its row.
        EXPECT_EQ(nightEvents(nightOf(c.levels, c.actions, c.first)), c.events) << c.name;
    }
}

TEST(NightEvents, AnEventEndsThirtySecondsAfterItsLastLabelWhateverFollows) {
    // The samples stopped for five minutes after bucket 0: the next bucket
    // carries the later time.
    NightBuckets night = nightOf({3, 3}, {0, 0});
    // Only bucket 1's label moves, so the duration stays 60 s while the end becomes 22:05:00 plus
    // 30 s; the end comes from the last label, not from the start plus the duration.
    night.timeLabels[1] = "[22:05:00]";
    EXPECT_EQ(nightEvents(night),
              std::vector<NightEvent>{event(S, 0, 1, "22:00:00", "22:05:30", 3)})
        << "two buckets: 60 s";
}

TEST(NightEvents, TheSummaryCountsEpisodesAndAnsweredActions) {
    // Snoring runs 0..1, 4 and 6..8 give 3 episodes, 60 + 30 + 90 = 180 s, longest 90. The actions
    // are at 1, 4..5 and 8. Only the one at 1 is followed by a quiet bucket; 4..5 is followed by
    // snoring at 6, and 8 by the gap at 9.
    const NightBuckets night =
        nightOf({2, 3, 0, 0, 4, 0, 1, 1, 1, 8, 0}, {0, 1, 0, 0, 2, 2, 0, 0, 4, 8, 0});
    const EventsSummary summary = summarizeEvents(nightEvents(night));
    EXPECT_EQ(summary, (EventsSummary{.episodes = 3,
                                      .episodeSeconds = 180,
                                      .longestEpisodeSeconds = 90,
                                      .actions = 3,
                                      .actionsFollowedByQuiet = 1,
                                      .linkGaps = 1}));
    // The hour is not padded while minutes and seconds are: 180 s gives 0:03:00 and 36030 s gives
    // 10:00:30.
    EXPECT_EQ(durationText(summary.episodeSeconds), "0:03:00");
    EXPECT_EQ(durationText(10 * 3600 + 30), "10:00:30");
}

TEST(EventList, ShowsTheChosenKindsByTimeOrLongestFirst) {
    // The events are S 0..1, A 1..2, S 3..5, G 7..8 and S 9, lasting 60, 60, 90, 60 and 30 s.
    const std::vector<NightEvent> events =
        nightEvents(nightOf({2, 2, 0, 3, 3, 3, 0, 8, 8, 1}, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    // Reduces each event to its kind and first bucket, so orders compare without the other fields.
    const auto starts = [](const std::vector<NightEvent>& listed) {
        std::vector<std::pair<NightEventKind, int>> s;
        for (const NightEvent& e : listed)
            s.emplace_back(e.kind, e.firstBucket);
        return s;
    };
    using Listed = std::vector<std::pair<NightEventKind, int>>;
    EXPECT_EQ(starts(listedEvents(events, {}, EventOrder::Time)),
              (Listed{{S, 0}, {A, 1}, {S, 3}, {G, 7}, {S, 9}}));
    // S 3 leads with 90 s; the three 60 s events keep the order they have in time.
    EXPECT_EQ(starts(listedEvents(events, {}, EventOrder::Duration)),
              (Listed{{S, 3}, {S, 0}, {A, 1}, {G, 7}, {S, 9}}))
        << "events of one length stay in time order";
    // An empty filter lists every kind, so a designated initializer naming one kind turns only
    // that kind off.
    EXPECT_EQ(starts(listedEvents(events, {.snoring = false}, EventOrder::Time)),
              (Listed{{A, 1}, {G, 7}}));
    EXPECT_EQ(starts(listedEvents(events, {.pillowActions = false, .linkGaps = false},
                                  EventOrder::Duration)),
              (Listed{{S, 3}, {S, 0}, {S, 9}}));
    EXPECT_TRUE(listedEvents(events, {false, false, false}, EventOrder::Time).empty());
}

// Entries as a night of 47 buckets gives them: about every ten buckets, and
// the End list with one more for the last bucket.
const std::vector<std::string> kStarts{"[22:00:00]    0", "[22:05:30]    11", "[22:10:30]    21",
                                       "[22:15:30]    31", "[22:20:30]    41"};
// kEnds repeats every start entry and adds bucket 46, so index 5 exists only in the End list.
const std::vector<std::string> kEnds{"[22:00:00]    0",  "[22:05:30]    11", "[22:10:30]    21",
                                     "[22:15:30]    31", "[22:20:30]    41", "[22:23:30]    46"};

TEST(EnclosingRange, TakesTheNearestEntriesThatHoldTheEvent) {
    const struct {
        int first;
        int last;
        int start;
        int end;
    } cases[] = {
        {13, 19, 1, 2},                 // within one stretch of entries
        {11, 21, 1, 2},                 // on the entries themselves
        {9, 23, 0, 3},                  // across two entries
        {0, 0, 0, 1},                   // at the first bucket: the End lies after the Start
        {41, 41, 4, 5}, {46, 46, 4, 5}, // at the last bucket
    };
    // Start is the last entry at or before the first bucket. In each row End is the first entry at
    // or after the last bucket with an index above Start's: bucket 41 takes End 5 (bucket 46)
    // although End entry 4 sits at 41, and bucket 0 takes End 1.
    for (const auto& c : cases) {
        const RangeEntries r = enclosingRange(kStarts, kEnds, c.first, c.last);
        EXPECT_EQ(r.startEntry, c.start) << c.first << " .. " << c.last;
        EXPECT_EQ(r.endEntry, c.end) << c.first << " .. " << c.last;
    }
    // Empty entry lists give -1 for both indices.
    const RangeEntries none = enclosingRange({}, {}, 3, 4);
    EXPECT_EQ(none.startEntry, -1);
    EXPECT_EQ(none.endEntry, -1);
}

} // namespace
} // namespace dormivo
