#pragma once

#include "analysis/FigureTexts.h"
#include "analysis/PeriodStatistics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dormivo {

// The journal's tags of a recording's nights, as the statistics compare
// nights by them.
struct NightTags {
    // The tags at least one night carries, as the journal stores them, in
    // the order the table lists them; and each as the sleeper reads it.
    std::vector<std::string> inUse;
    std::vector<std::string> names;
    // The tags of the night at each position of the nights; may be empty.
    std::vector<std::vector<std::string>> ofNight;
};

// What a row of the statistics holds.
enum class StatisticsFigure {
    Nights,
    Dates,
    NightsWithFigures,
    OnPillow,
    OnPillowPerDate,
    Snoring,
    SnoringPerHour,
    Tas,
    Tpa,
    MeanEffectiveness,
    MedianEffectiveness,
    LongestSnoringRun,
    ZoneShare,
    ZoneSnoringPerHour,
    TagSnoringPerHour,
    TagEffectiveness,
};

// A figure as JSON and CSV write it: none, a count or seconds, a ratio, or a
// date.
using StatisticsValue = std::variant<std::monostate, std::int64_t, double, std::string>;

struct KeyedValue {
    std::string key; // what it holds: "onPillowSeconds", "snoringMinutesPerHour", ...
    StatisticsValue value;

    bool operator==(const KeyedValue&) const = default;
};

// A figure of one period: its text on screen and paper, and its values.
struct StatisticsCell {
    std::string text;
    std::vector<KeyedValue> values;
};

struct StatisticsRow {
    StatisticsFigure figure = StatisticsFigure::Nights;
    std::string label;
    std::optional<HeadZone> zone;      // the zone rows'
    std::optional<std::size_t> tag;    // the tag rows': the tag's place in StatisticsTable::tags
    bool withTag = false;              // a tag row of the nights that carry it
    std::vector<StatisticsCell> cells; // one per column
};

struct StatisticsColumn {
    Period period;
    std::string key;   // "lastNight", "last7Days", ..., "all", "chosen"
    std::string title; // "Last 30 days", "Chosen range"
    std::string span;  // "2013-05-01 – 2013-05-30", "" without dated nights
    PeriodDays days;
    std::vector<std::size_t> positions; // the nights that lie in it
    PeriodStatistics statistics;
    std::vector<TagComparison> tags; // one per tag in use
};

// The statistics of many nights as every place shows them: the periods as
// columns, the figures as rows, each cell with its text and its values.
struct StatisticsTable {
    std::vector<StatisticsColumn> columns;
    std::vector<StatisticsRow> rows;
    std::vector<std::string> tags;     // in use, as stored
    std::vector<std::string> tagNames; // as the sleeper reads them

    // The first row of a figure (of a zone, of a tag's nights with or
    // without it); null when the table has none.
    const StatisticsRow* row(StatisticsFigure figure, std::optional<HeadZone> zone = std::nullopt,
                             std::optional<std::size_t> tag = std::nullopt,
                             bool withTag = false) const;
};

// Every period a table shows, with a chosen range last when there is one.
std::vector<Period> statisticsPeriods(const std::optional<Period>& chosen);

// The table of the nights over the periods; `tags` may be empty.
StatisticsTable statisticsTable(const std::vector<DatedNight>& nights,
                                const std::vector<Period>& periods, const NightTags& tags,
                                const TextLoader& text);

// The table for a spreadsheet: a line of the periods' titles, one of their
// spans, then a line per figure, the cells apart by tabs.
std::string tabSeparated(const StatisticsTable& table);

} // namespace dormivo
