/*
 * Works out the calendar dates of nights and the statistics over a period of them. Dates become
 * day numbers, so periods, weeks and months turn into integer arithmetic. nightsInPeriod picks
 * positions through periodDays, periodStatistics sums the figures of the nights at those
 * positions, and compareByTag and groupNights split positions before that summing. Nothing is kept
 * between calls; every function works only on the vectors it is given.
 */
#include "analysis/PeriodStatistics.h"

#include "analysis/SampleDating.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace dormivo {

namespace {

constexpr int kSecondsPerBucket = kBucketSeconds;

int periodDaysOf(PeriodKind kind) {
    switch (kind) {
    case PeriodKind::Last7Days:
        return 7;
    case PeriodKind::Last30Days:
        return 30;
    case PeriodKind::Last90Days:
        return 90;
    case PeriodKind::Last365Days:
        return 365;
    default:
        // Only the Last-N kinds reach the use of this count; the other kinds return earlier in
        // periodDays.
        return 0;
    }
}

std::optional<CivilDate> lastDate(const std::vector<DatedNight>& nights) {
    // The last night's date: the last block's, or the last dated one before it.
    for (auto it = nights.rbegin(); it != nights.rend(); ++it) {
        if (it->date)
            return it->date;
    }
    return std::nullopt;
}

// Takes its values by copy, so sorting leaves the caller's vector as it was; the values must not
// be empty. With 10, 40, 20, 30 it sorts to 10, 20, 30, 40 and returns (20 + 30) / 2 = 25.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int CivilDate::dayNumber() const {
    // Years are counted from March so that a leap day falls at a year's end. For 1970-01-01: y =
    // 1969, era = 4, yearOfEra = 369, dayOfYear = 306, dayOfEra = 135080, and 584388 + 135080 -
    // 719468 = 0.
    const int y = year - (month <= 2 ? 1 : 0);
    // Rounds toward minus infinity for years before zero, where plain integer division would round
    // toward zero.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilDate::fromDayNumber(int days) {
    days += 719468;
    const int era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = days - era * 146097;
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    CivilDate d;
    d.day = dayOfYear - (153 * mp + 2) / 5 + 1;
    d.month = mp < 10 ? mp + 3 : mp - 9;
    d.year = yearOfEra + era * 400 + (d.month <= 2 ? 1 : 0);
    return d;
}

std::string CivilDate::text() const {
    char out[16];
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", year, month, day);
    return out;
}

std::optional<CivilDate> CivilDate::parse(const std::string& text) {
    CivilDate d;
    char rest = 0;
    // sscanf returns 3 only when nothing follows the day, and the length and dash checks hold the
    // fixed layout that the field widths alone do not. The day's upper bound is left to the round
    // trip below: 2023-04-31 counts to the day number of 2023-05-01 and fails the comparison.
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &d.year, &d.month, &d.day, &rest) != 3 ||
        text[4] != '-' || text[7] != '-' || d.month < 1 || d.month > 12 || d.day < 1)
        return std::nullopt;
    // A day the month does not have comes back as another date.
    if (fromDayNumber(d.dayNumber()) != d)
        return std::nullopt;
    return d;
}

std::optional<CivilDate> nightDate(const std::string& nightLabel) {
    const auto date = labelDate(nightLabel);
    if (!date)
        return std::nullopt;
    return CivilDate{date->year, date->month, date->day};
}

std::vector<std::size_t> nightsInPeriod(const std::vector<DatedNight>& nights,
                                        const Period& period) {
    std::vector<std::size_t> positions;
    if (nights.empty())
        return positions;
    // The last block is taken whether or not it has a date.
    if (period.kind == PeriodKind::LastNight) {
        positions.push_back(nights.size() - 1);
        return positions;
    }
    const PeriodDays days = periodDays(nights, period);
    for (std::size_t i = 0; i < nights.size(); ++i) {
        const auto& date = nights[i].date;
        // For All every night is in, dated or not; otherwise a night needs a date and the period
        // needs days, so without any dated night the Last-N kinds yield nothing. A chosen range
        // whose from lies after its to matches no night.
        const bool in = period.kind == PeriodKind::All ||
                        (date && days.first && *date >= *days.first && *date <= *days.last);
        if (in)
            positions.push_back(i);
    }
    return positions;
}

PeriodDays periodDays(const std::vector<DatedNight>& nights, const Period& period) {
    if (period.kind == PeriodKind::Chosen)
        return {period.from, period.to};
    if (period.kind == PeriodKind::LastNight)
        return nights.empty() ? PeriodDays{} : PeriodDays{nights.back().date, nights.back().date};
    const auto last = lastDate(nights);
    if (!last)
        return {};
    if (period.kind == PeriodKind::All) {
        // The nights need not be in date order, so the smallest and largest dates are searched for
        // rather than taken from the ends.
        PeriodDays days;
        for (const DatedNight& night : nights) {
            if (!night.date)
                continue;
            if (!days.first || *night.date < *days.first)
                days.first = night.date;
            if (!days.last || *night.date > *days.last)
                days.last = night.date;
        }
        return days;
    }
    // N days ending with the last date, both included: a last date of 2024-03-10 with Last7Days
    // gives 2024-03-04 to 2024-03-10.
    return {CivilDate::fromDayNumber(last->dayNumber() - periodDaysOf(period.kind) + 1), *last};
}

std::optional<double> snoringPerHour(std::int64_t snoringSeconds, std::int64_t onPillowSeconds) {
    if (onPillowSeconds <= 0)
        return std::nullopt;
    // Scales the snoring fraction to an hour: 600 s of snoring over 3600 s on the pillow give 10
    // minutes per hour.
    return 60.0 * static_cast<double>(snoringSeconds) / static_cast<double>(onPillowSeconds);
}

PeriodStatistics periodStatistics(const std::vector<DatedNight>& nights,
                                  const std::vector<std::size_t>& positions) {
    PeriodStatistics s;
    std::set<int> dates;
    std::vector<double> effectiveness;
    int longestRun = 0;
    // Kept apart from s.snoringSeconds, which also holds snoring off the pillow; only snoring on
    // the pillow enters the rate per hour.
    std::int64_t snoringOnPillow = 0;
    for (const std::size_t position : positions) {
        const DatedNight& night = nights[position];
        const NightFigures& f = night.figures;
        const NightStatistics& n = f.statistics;
        ++s.nights;
        if (night.date)
            dates.insert(night.date->dayNumber());
        // Bucket counts widen to 64 bits before multiplying, so long periods do not overflow int.
        s.onPillowSeconds += std::int64_t{n.onPillow} * kSecondsPerBucket;
        s.snoringSeconds += std::int64_t{n.snoring} * kSecondsPerBucket;
        snoringOnPillow += std::int64_t{n.snoringOnPillow} * kSecondsPerBucket;
        // The shown TAS falls back to the total snoring time for a night without an episode, so
        // every night adds to it; TPA and effectiveness come only from nights with figures.
        s.tasSeconds += shownFigures(f.totals).tas;
        if (f.hasFigures()) {
            ++s.nightsWithFigures;
            s.tpaSeconds += f.totals.actionTime;
            effectiveness.push_back(static_cast<double>(f.totals.erPercent));
        }
        // The strict comparison keeps the first night among those with equally long runs; when no
        // night has a run above zero, no night is recorded.
        if (n.longestSnoringRun > longestRun) {
            longestRun = n.longestSnoringRun;
            s.longestSnoringRunNight = night.index;
        }
        for (int z = 0; z < kHeadZones; ++z) {
            ZoneStatistics& zone = s.zones[static_cast<std::size_t>(z)];
            zone.onPillowSeconds += std::int64_t{n.zones[z].onPillow} * kSecondsPerBucket;
            zone.snoringSeconds += std::int64_t{n.zones[z].snoring} * kSecondsPerBucket;
        }
    }
    s.dates = static_cast<int>(dates.size());
    // Two blocks on the same date count as one date, so the mean is per calendar day rather than
    // per block.
    if (s.dates > 0)
        s.meanOnPillowPerDate = static_cast<double>(s.onPillowSeconds) / s.dates;
    s.snoringPerHour = snoringPerHour(snoringOnPillow, s.onPillowSeconds);
    if (!effectiveness.empty()) {
        double sum = 0;
        for (const double e : effectiveness)
            sum += e;
        s.meanEffectiveness = sum / static_cast<double>(effectiveness.size());
        s.medianEffectiveness = median(effectiveness);
    }
    s.longestSnoringRunSeconds = std::int64_t{longestRun} * kSecondsPerBucket;
    for (ZoneStatistics& zone : s.zones) {
        // A zone's share needs time on the pillow overall; its rate per hour needs the zone's own
        // time there.
        if (s.onPillowSeconds > 0)
            zone.share =
                static_cast<double>(zone.onPillowSeconds) / static_cast<double>(s.onPillowSeconds);
        zone.snoringPerHour = snoringPerHour(zone.snoringSeconds, zone.onPillowSeconds);
    }
    return s;
}

std::vector<TagComparison>
compareByTag(const std::vector<DatedNight>& nights, const std::vector<std::size_t>& positions,
             const std::vector<std::string>& tags,
             const std::function<std::vector<std::string>(std::size_t position)>& tagsOf) {
    std::vector<std::vector<std::string>> nightTags;
    // Each night's tags are fetched once up front, not once for each tag.
    for (const std::size_t position : positions)
        nightTags.push_back(tagsOf(position));
    std::vector<TagComparison> comparisons;
    for (const std::string& tag : tags) {
        std::vector<std::size_t> with;
        std::vector<std::size_t> without;
        // For each tag, every night lands in exactly one of the two lists.
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const auto& own = nightTags[i];
            (std::find(own.begin(), own.end(), tag) != own.end() ? with : without)
                .push_back(positions[i]);
        }
        comparisons.push_back(
            {tag, periodStatistics(nights, with), periodStatistics(nights, without)});
    }
    return comparisons;
}

std::vector<NightGroup> groupNights(const std::vector<DatedNight>& nights,
                                    const std::vector<std::size_t>& positions, Grouping grouping,
                                    int firstWeekday) {
    std::vector<std::pair<int, std::size_t>> dated; // group's first day, position
    for (const std::size_t position : positions) {
        const auto& date = nights[position].date;
        if (!date)
            continue;
        int first = date->dayNumber();
        if (grouping == Grouping::Week) {
            // 1970-01-01 was a Thursday (4); weekdays run 1 Monday .. 7 Sunday.
            const int weekday = ((first % 7 + 7) % 7 + 3) % 7 + 1;
            // Steps back to the week's first day: a Thursday (4) with weeks starting on Monday (1)
            // goes back (4 - 1 + 7) % 7 = 3 days. The inner (x % 7 + 7) % 7 above keeps the
            // weekdays of days before 1970 in range.
            first -= (weekday - firstWeekday + 7) % 7;
        } else if (grouping == Grouping::Month) {
            first = CivilDate{date->year, date->month, 1}.dayNumber();
        }
        dated.emplace_back(first, position);
    }
    // The stable sort keeps the positions of one group in the order they were given.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<NightGroup> groups;
    for (const auto& [first, position] : dated) {
        // Groups come from runs of equal first days, which the sort has made adjacent.
        if (groups.empty() || groups.back().first.dayNumber() != first)
            groups.push_back({CivilDate::fromDayNumber(first), {}});
        groups.back().positions.push_back(position);
    }
    return groups;
}

} // namespace dormivo
