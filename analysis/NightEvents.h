#pragma once

#include "analysis/NightBuckets.h"

#include <string>
#include <vector>

namespace dormivo {

enum class NightEventKind {
    Snoring,      // a run of buckets of level 1 to 5
    PillowAction, // a run of buckets whose action state is 1 to 5
    LinkGap,      // a run of buckets above level 5: the pillow sent nothing
};

// One run of buckets of a night. The window, the report and whatever else
// lists what happened in a night take the runs from here.
struct NightEvent {
    NightEventKind kind = NightEventKind::Snoring;
    int firstBucket = 0;
    int lastBucket = 0;
    std::string start;       // the first bucket's time of day, "22:31:40"
    std::string end;         // the last bucket's time of day plus 30 s
    int durationSeconds = 0; // 30 s for each bucket of the run
    // The peak level of a snoring episode, the highest state of an action;
    // 0 for a link gap.
    int highest = 0;
    // An action only: the bucket right after it exists and is quiet.
    bool quietAfter = false;

    bool operator==(const NightEvent&) const = default;
};

// The snoring episodes, pillow actions and link gaps of the whole night
// (buckets 0 to bucketCount - 1), in time order; runs that start in one
// bucket are listed snoring first, then the action, then the gap.
std::vector<NightEvent> nightEvents(const NightBuckets& night);

// The night's events in one line: the snoring episodes, their time together
// and the longest, and how many of the pillow's actions the snoring stopped.
struct EventsSummary {
    int episodes = 0;
    int episodeSeconds = 0;
    int longestEpisodeSeconds = 0;
    int actions = 0;
    int actionsFollowedByQuiet = 0;
    int linkGaps = 0;

    bool operator==(const EventsSummary&) const = default;
};

EventsSummary summarizeEvents(const std::vector<NightEvent>& events);

// A duration as "h:mm:ss": events last from 30 s to hours.
std::string durationText(int seconds);

} // namespace dormivo
