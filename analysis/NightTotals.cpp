/*
 * Derives a range's snoring and action times from bucket levels and action states, then formats
 * them for the page. ComputeNightTotals finds each snoring run ended by an action. It measures the
 * action's length and the quiet that follows, and turns the sums into seconds and percentages.
 * shownFigures decides which of these show, and totalsTexts turns them into text.
 */
#include "analysis/NightTotals.h"

#include <cstdio>

namespace dormivo {

namespace {

// The most quiet buckets after a short action that are added to the supposable time.
constexpr int kMaxSupposableBuckets = 20;

// Rounds a percentage the page's way: to single precision first, then half up.
float roundPercent(double quotient) {
    // Example: 0.125 becomes 12.5f, and 12.5 + 0.5 truncates to 13.
    const float x = static_cast<float>(quotient * 100.0);
    return static_cast<float>(static_cast<int>(static_cast<double>(x) + 0.5));
}

std::string seconds(int value) {
    char text[24];
    std::snprintf(text, sizeof text, "%ds", value);
    return text;
}

std::string percent(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f%%", static_cast<double>(value));
    return text;
}

} // namespace

NightTotals ComputeNightTotals(const NightBuckets& night, int rangeStart, int rangeEnd) {
    NightTotals totals;
    const int n = rangeEnd - rangeStart;
    // Positions 0 .. n - 1 are read; a range outside the slots finds nothing.
    if (n - 1 <= 1 || rangeStart < 0 || rangeEnd > kBucketSlots)
        return totals;
    const auto L = [&](int i) { return night.snoreLevels[rangeStart + i]; };
    const auto A = [&](int i) { return night.actionStates[rangeStart + i]; };

    int run = 0;
    int snoreBuckets = 0;
    int actionBuckets = 0;
    int supposableBuckets = 0;
    for (int i = 1; i < n - 1; ++i) {
        // A level above 5 counts as neither snoring nor quiet, and it breaks the run.
        if (L(i) > 5) {
            run = 0;
            continue;
        }
        if (L(i) > 0) {
            ++run;
            totals.totalSnoringTime += kBucketSeconds;
        } else {
            run = 0;
        }
        // An episode is a snoring bucket followed by a quiet one, with an action in that bucket or
        // in the one before.
        if (!(L(i) > 0 && L(i + 1) == 0 && (A(i) != 0 || A(i - 1) != 0)))
            continue;
        const int snore = run;
        run = 0;
        const int action = A(i);
        int j = 0;
        // Extends over the following quiet buckets that keep the same action state, moving i past
        // them.
        while (L(i + 1) == 0 && A(i + 1) == action) {
            ++i;
            ++j;
            if (i == n - 1)
                break;
        }
        int off = 0;
        // When the action covered fewer than 2 further buckets and quiet continues, up to 20 more
        // quiet buckets, not reaching the range's last one, count as supposable.
        if (i < n - 1 && j < 2 && L(i + 1) == 0) {
            for (int k = i + 1; k <= n - 2 && off < kMaxSupposableBuckets && L(k) == 0; ++k)
                ++off;
        }
        snoreBuckets += snore;
        actionBuckets += snore + j;
        supposableBuckets += off;
    }
    // Without any episode, only totalSnoringTime is set and the totals stay invalid.
    if (snoreBuckets == 0)
        return totals;
    totals.actualSnoringTime = kBucketSeconds * snoreBuckets;
    totals.actionTime = kBucketSeconds * actionBuckets;
    totals.supposableTime = kBucketSeconds * supposableBuckets;
    totals.totalsValid = true;
    // Example: a snoring run of 4 buckets followed by 2 action buckets gives action 6 buckets.
    // With 30-second buckets that is (180 - 120) / 180 = 0.333, which rounds to 33.
    totals.erPercent = roundPercent(
        static_cast<double>(totals.actionTime - totals.actualSnoringTime) / totals.actionTime);
    const int withSupposable = totals.actionTime + totals.supposableTime;
    totals.eisPercent = roundPercent(
        static_cast<double>(withSupposable - totals.actualSnoringTime) / withSupposable);
    return totals;
}

ShownFigures shownFigures(const NightTotals& totals) {
    // Invalid totals show only the total snoring time.
    if (!totals.totalsValid) {
        ShownFigures shown;
        shown.tas = totals.totalSnoringTime;
        return shown;
    }
    return {totals.actualSnoringTime, totals.actionTime, totals.supposableTime, totals.erPercent,
            totals.eisPercent};
}

TotalsTexts totalsTexts(const NightTotals& totals) {
    const ShownFigures shown = shownFigures(totals);
    const auto time = [](const std::optional<int>& value) {
        // A figure that is absent shows as kNoFigure.
        return value ? seconds(*value) : std::string(kNoFigure);
    };
    const auto share = [](const std::optional<float>& value) {
        return value ? percent(*value) : std::string(kNoFigure);
    };
    return {seconds(shown.tas), time(shown.tpa), time(shown.tss), share(shown.er),
            share(shown.eis)};
}

} // namespace dormivo
