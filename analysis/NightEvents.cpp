/*
 * Turns a night's bucket series into events: maximal runs of snoring levels 1 to 5, of pillow
 * action states 1 to 5, and of levels above 5. Each event carries its clock times, length and
 * peak. nightEvents makes one pass per kind through addRuns, then orders all runs by first bucket.
 * summarizeEvents folds such a list into counts and totals, and durationText formats those totals.
 */
#include "analysis/NightEvents.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace dormivo {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

bool isSnoring(int level) {
    return level >= 1 && level <= 5;
}

// States 1 to 3 and 4 to 5 are the pillow's gentle and strong answers; 0 is
// none, and 8 stands on the filler lines written while the pillow was away.
bool isAction(int state) {
    return state >= 1 && state <= 5;
}

bool isLinkGap(int level) {
    return level > 5;
}

std::string clockText(int secondsOfDay) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", secondsOfDay / 3600, secondsOfDay / 60 % 60,
                  secondsOfDay % 60);
    return text;
}

// A time label "[hh:mm:ss]" as seconds of its day; the reader only keeps
// labels of this shape.
int labelSeconds(const std::string& label) {
    // A shorter label reads as midnight rather than indexing past its end.
    if (label.size() < 10)
        return 0;
    // The digits sit at fixed places in "[hh:mm:ss]": hours at 1 and 2, minutes at 4 and 5,
    // seconds at 7 and 8.
    const auto two = [&](std::size_t at) { return (label[at] - '0') * 10 + (label[at + 1] - '0'); };
    return two(1) * 3600 + two(4) * 60 + two(7);
}

// Adds an event for every maximal run of buckets that `inRun` holds for.
void addRuns(const NightBuckets& night, NightEventKind kind, const std::function<bool(int)>& inRun,
             const std::function<int(int)>& value, std::vector<NightEvent>& events) {
    const int count = night.bucketCount;
    // first jumps past each finished run, so each bucket is tested once per kind.
    for (int first = 0; first < count;) {
        if (!inRun(first)) {
            ++first;
            continue;
        }
        NightEvent event;
        event.kind = kind;
        event.firstBucket = first;
        event.highest = value(first);
        int last = first;
        // A run is one event however its value varies inside it; highest keeps the largest value
        // seen.
        while (last + 1 < count && inRun(last + 1)) {
            ++last;
            event.highest = std::max(event.highest, value(last));
        }
        event.lastBucket = last;
        const int startSeconds = labelSeconds(night.timeLabels[first]);
        const int lastSeconds = labelSeconds(night.timeLabels[last]);
        event.start = clockText(startSeconds);
        // The end is the last bucket's label plus one bucket, wrapped at midnight. A last label of
        // [23:59:45] gives 86415 % 86400 = 15, shown as "00:00:15".
        event.end = clockText((lastSeconds + kBucketSeconds) % kSecondsPerDay);
        event.durationSeconds = (last - first + 1) * kBucketSeconds;
        // Only actions get quietAfter, and only when a bucket follows inside the night. An action
        // in the last bucket is never counted as followed by quiet.
        event.quietAfter = kind == NightEventKind::PillowAction && last + 1 < count &&
                           night.snoreLevels[last + 1] == 0;
        events.push_back(std::move(event));
        first = last + 1;
    }
}

} // namespace

std::vector<NightEvent> nightEvents(const NightBuckets& night) {
    const auto level = [&](int i) { return night.snoreLevels[i]; };
    const auto action = [&](int i) { return night.actionStates[i]; };
    std::vector<NightEvent> events;
    addRuns(
        night, NightEventKind::Snoring, [&](int i) { return isSnoring(level(i)); }, level, events);
    addRuns(
        night, NightEventKind::PillowAction, [&](int i) { return isAction(action(i)); }, action,
        events);
    // Gaps carry no peak, so their value function returns 0 for every bucket.
    addRuns(
        night, NightEventKind::LinkGap, [&](int i) { return isLinkGap(level(i)); },
        [](int) { return 0; }, events);
    // stable_sort keeps the pass order for runs that share a first bucket: snoring, then action,
    // then gap.
    std::stable_sort(events.begin(), events.end(), [](const NightEvent& a, const NightEvent& b) {
        return a.firstBucket < b.firstBucket;
    });
    return events;
}

EventsSummary summarizeEvents(const std::vector<NightEvent>& events) {
    EventsSummary summary;
    for (const NightEvent& event : events) {
        switch (event.kind) {
        case NightEventKind::Snoring:
            ++summary.episodes;
            summary.episodeSeconds += event.durationSeconds;
            summary.longestEpisodeSeconds =
                std::max(summary.longestEpisodeSeconds, event.durationSeconds);
            break;
        case NightEventKind::PillowAction:
            ++summary.actions;
            summary.actionsFollowedByQuiet += event.quietAfter ? 1 : 0;
            break;
        case NightEventKind::LinkGap:
            ++summary.linkGaps;
            break;
        }
    }
    return summary;
}

std::string durationText(int seconds) {
    char text[32];
    // Hours are not wrapped: 3725 seconds gives "1:02:05", and 90000 gives "25:00:00".
    std::snprintf(text, sizeof text, "%d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

} // namespace dormivo
