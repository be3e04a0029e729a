#pragma once

#include "analysis/NightFigures.h"
#include "analysis/NightStatistics.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dormivo {

// A day of the calendar, counted as days since 1970-01-01 for arithmetic.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    int dayNumber() const;
    static CivilDate fromDayNumber(int days);
    // "YYYY-MM-DD".
    std::string text() const;
    // Nothing for a text that is not "YYYY-MM-DD" of a day of the calendar.
    static std::optional<CivilDate> parse(const std::string& text);

    auto operator<=>(const CivilDate&) const = default;
};

// A night of a recording with its figures and the date of its label; a night
// whose label names no day of the calendar has no date.
struct DatedNight {
    std::size_t index = 0; // its position in the recording
    std::optional<CivilDate> date;
    NightFigures figures;
};

// The date a night's label names, as the reader dates the night.
std::optional<CivilDate> nightDate(const std::string& nightLabel);

// What the statistics of many nights are taken over: the nights whose date
// lies within the period. The last night is the recording's last block; the
// last N days are N calendar days ending with the last night's date; a
// chosen range runs from `from` to `to`, both included.
enum class PeriodKind { LastNight, Last7Days, Last30Days, Last90Days, Last365Days, All, Chosen };

struct Period {
    PeriodKind kind = PeriodKind::All;
    CivilDate from; // a chosen range's first and last day
    CivilDate to;
};

// The positions in `nights` that belong to the period. A night without a
// date belongs to All (and to LastNight when it is the last block) only.
std::vector<std::size_t> nightsInPeriod(const std::vector<DatedNight>& nights,
                                        const Period& period);

// The period's days as they come out for these nights: its first and last
// day (none for All and LastNight of a recording without dated nights).
struct PeriodDays {
    std::optional<CivilDate> first;
    std::optional<CivilDate> last;
};
PeriodDays periodDays(const std::vector<DatedNight>& nights, const Period& period);

// The figures of one head zone over many nights.
struct ZoneStatistics {
    std::int64_t onPillowSeconds = 0;
    std::int64_t snoringSeconds = 0; // on the pillow
    // Its share of all time on the pillow (0 to 1), and its snoring in
    // minutes per hour on the pillow; none without time on the pillow.
    std::optional<double> share;
    std::optional<double> snoringPerHour;
};

// The figures of many nights. Durations in seconds; snoring per hour in
// minutes per hour on the pillow; effectiveness in percent over the nights
// with figures (those the page does not show as "NA").
struct PeriodStatistics {
    int nights = 0; // blocks
    int dates = 0;  // distinct dates among them
    int nightsWithFigures = 0;
    std::int64_t onPillowSeconds = 0;
    std::int64_t snoringSeconds = 0; // on the pillow or not
    std::int64_t tasSeconds = 0;     // as the page shows TAS
    std::int64_t tpaSeconds = 0;     // of the nights with figures
    std::optional<double> meanOnPillowPerDate;
    std::optional<double> snoringPerHour;
    std::optional<double> meanEffectiveness;
    std::optional<double> medianEffectiveness;
    std::int64_t longestSnoringRunSeconds = 0;
    std::optional<std::size_t> longestSnoringRunNight; // its position in the recording
    std::array<ZoneStatistics, kHeadZones> zones{};
};

// The statistics of the nights at `positions` of `nights`.
PeriodStatistics periodStatistics(const std::vector<DatedNight>& nights,
                                  const std::vector<std::size_t>& positions);

// Minutes of snoring per hour of `onPillowSeconds`; none without time.
std::optional<double> snoringPerHour(std::int64_t snoringSeconds, std::int64_t onPillowSeconds);

// Nights with and without a journal's tag, side by side.
struct TagComparison {
    std::string tag;
    PeriodStatistics with;
    PeriodStatistics without;
};

// For each tag, the statistics of the nights at `positions` that carry it and
// of those that do not; `tagsOf` gives the tags of the night at a position.
std::vector<TagComparison>
compareByTag(const std::vector<DatedNight>& nights, const std::vector<std::size_t>& positions,
             const std::vector<std::string>& tags,
             const std::function<std::vector<std::string>(std::size_t position)>& tagsOf);

// Nights grouped by their date into days, weeks (starting on `firstWeekday`,
// 1 Monday .. 7 Sunday) or months, in date order; nights without a date are
// left out. Each group's first day names it.
enum class Grouping { Day, Week, Month };

struct NightGroup {
    CivilDate first;
    std::vector<std::size_t> positions;
};

std::vector<NightGroup> groupNights(const std::vector<DatedNight>& nights,
                                    const std::vector<std::size_t>& positions, Grouping grouping,
                                    int firstWeekday = 1);

} // namespace dormivo
