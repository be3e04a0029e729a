/*
 * Writes one sentence about a table column. It first takes the highest and lowest snoring rates
 * among pillow zones that have at least an hour on them. It then compares, for each tag with at
 * least three nights on each side, the rate with the tag against the rate without it. Every
 * contrast that standsOut accepts competes through keepStronger, and the line with the largest
 * ratio wins; otherwise a fixed line says that nothing stands out.
 */
#include "analysis/StatisticsReading.h"

#include <algorithm>
#include <optional>

namespace dormivo {

namespace {

// Less than this on a zone says little about how that zone snores.
constexpr std::int64_t kZoneSecondsToCompare = 3600;
// Fewer nights on either side of a tag say little about the tag.
constexpr int kNightsToCompare = 3;
// A contrast stands out when the higher figure is half again the lower one
// and two minutes an hour more; rates under a minute an hour count as one,
// so that 0.2 against 0.1 stands out no more than 1 against 1.
constexpr double kStandsOutRatio = 1.5;
constexpr double kStandsOutMinutes = 2.0;
constexpr double kRateFloor = 1.0;

// Example: 3.0 against 0.5 gives a difference of 2.5 and a ratio of 3.0 / max(0.5, 1) = 3.0, so it
// stands out. 8 against 6 passes the difference but its ratio is 1.33, so it does not.
std::optional<double> standsOut(double high, double low) {
    if (high - low < kStandsOutMinutes)
        return std::nullopt;
    const double ratio = high / std::max(low, kRateFloor);
    if (ratio < kStandsOutRatio)
        return std::nullopt;
    return ratio;
}

struct Contrast {
    double ratio = 0;
    std::string line;
};

// On equal ratios the earlier line stays, so a zone contrast beats a tag contrast of the same
// strength, and a lower tag beats a higher one.
void keepStronger(std::optional<Contrast>& best, double ratio, const std::string& line) {
    if (!best || ratio > best->ratio)
        best = Contrast{ratio, line};
}

} // namespace

std::string statisticsReading(const StatisticsTable& table, std::size_t column,
                              const TextLoader& text) {
    // at() throws std::out_of_range for a column past the table.
    const StatisticsColumn& c = table.columns.at(column);
    if (c.positions.empty())
        return fillText(text(text::kReadingNoNight), {c.title});
    std::optional<Contrast> best;

    std::optional<HeadZone> high;
    std::optional<HeadZone> low;
    for (const HeadZone zone : {HeadZone::Left, HeadZone::Centre, HeadZone::Right}) {
        const ZoneStatistics& z = c.statistics.zones[static_cast<std::size_t>(zone)];
        if (z.onPillowSeconds < kZoneSecondsToCompare || !z.snoringPerHour)
            continue;
        // Dereferences without a check because only zones with a rate are ever stored in high or
        // low.
        const auto rate = [&](HeadZone other) {
            return *c.statistics.zones[static_cast<std::size_t>(other)].snoringPerHour;
        };
        if (!high || *z.snoringPerHour > rate(*high))
            high = zone;
        if (!low || *z.snoringPerHour < rate(*low))
            low = zone;
    }
    // With a single eligible zone, high and low are the same zone and no zone line is made.
    if (high && low && *high != low) {
        const ZoneStatistics& h = c.statistics.zones[static_cast<std::size_t>(*high)];
        const ZoneStatistics& l = c.statistics.zones[static_cast<std::size_t>(*low)];
        if (const auto ratio = standsOut(*h.snoringPerHour, *l.snoringPerHour))
            keepStronger(
                best, *ratio,
                fillText(text(text::kReadingZones),
                         {c.title, text(text::kZoneNamesInLine[static_cast<std::size_t>(*high)]),
                          perHourText(h.snoringPerHour, text),
                          text(text::kZoneNamesInLine[static_cast<std::size_t>(*low)]),
                          perHourText(l.snoringPerHour, text)}));
    }

    // Tags that lie beyond either the column's list or the table's names are skipped.
    for (std::size_t tag = 0; tag < c.tags.size() && tag < table.tagNames.size(); ++tag) {
        const PeriodStatistics& with = c.tags[tag].with;
        const PeriodStatistics& without = c.tags[tag].without;
        if (with.nights < kNightsToCompare || without.nights < kNightsToCompare ||
            !with.snoringPerHour || !without.snoringPerHour)
            continue;
        const double a = *with.snoringPerHour;
        const double b = *without.snoringPerHour;
        // The sentence always names the rate with the tag first, whichever of the two is higher.
        if (const auto ratio = standsOut(std::max(a, b), std::min(a, b)))
            keepStronger(best, *ratio,
                         fillText(text(text::kReadingTag),
                                  {c.title, table.tagNames[tag], perHourText(a, text),
                                   std::to_string(with.nights), perHourText(b, text),
                                   std::to_string(without.nights)}));
    }
    if (!best)
        return fillText(text(text::kReadingNothingStandsOut), {c.title});
    return best->line;
}

} // namespace dormivo
