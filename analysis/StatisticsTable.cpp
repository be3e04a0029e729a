/*
 * Builds the statistics table. statisticsTable makes one column per period, holding its span, the
 * positions of its nights, their PeriodStatistics and the per-tag comparison. TableBuilder then
 * adds the rows, each with one cell per column, computed from those finished columns. Every cell
 * carries a display text and keyed values, so the screen, JSON and CSV all draw on the same
 * figures. StatisticsTable::row finds a row again by figure, zone and tag, and tabSeparated
 * flattens the titles, spans and cell texts into tab-separated lines.
 */
#include "analysis/StatisticsTable.h"

#include "analysis/NightTotals.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace dormivo {

namespace {

// The six periods every table shows, in column order. statisticsTable picks a period's title by
// its position here, so this list and text::kPeriodTitles must keep the same order.
constexpr PeriodKind kStandardPeriods[] = {PeriodKind::LastNight,   PeriodKind::Last7Days,
                                           PeriodKind::Last30Days,  PeriodKind::Last90Days,
                                           PeriodKind::Last365Days, PeriodKind::All};
// Only the counts are checked; the order of the two lists is not.
static_assert(std::size(kStandardPeriods) == std::size(text::kPeriodTitles),
              "a title for each period");

// Gives the column's key. The final empty return is reached only for a value outside the
// enumerators.
const char* periodKey(PeriodKind kind) {
    switch (kind) {
    case PeriodKind::LastNight:
        return "lastNight";
    case PeriodKind::Last7Days:
        return "last7Days";
    case PeriodKind::Last30Days:
        return "last30Days";
    case PeriodKind::Last90Days:
        return "last90Days";
    case PeriodKind::Last365Days:
        return "last365Days";
    case PeriodKind::All:
        return "all";
    case PeriodKind::Chosen:
        return "chosen";
    }
    return "";
}

// Left to right as the live sensor monitor shows the cells.
constexpr HeadZone kZonesAcross[] = {HeadZone::Left, HeadZone::Centre, HeadZone::Right};

const char* zoneKey(HeadZone zone) {
    switch (zone) {
    case HeadZone::Left:
        return "left";
    case HeadZone::Centre:
        return "centre";
    case HeadZone::Right:
        return "right";
    }
    return "";
}

// Uses the enumerator's underlying value as the index into the zone statistics and
// text::kZoneNames, so both must follow the order of HeadZone's values.
std::size_t zoneIndex(HeadZone zone) {
    return static_cast<std::size_t>(zone);
}

// Empty when either end is missing, as for a period without dated nights. A single date when first
// and last are the same day. Otherwise "first – last" joined by an en dash.
std::string spanText(const PeriodDays& days) {
    if (!days.first || !days.last)
        return {};
    if (*days.first == *days.last)
        return days.first->text();
    return days.first->text() + " \u2013 " + days.last->text();
}

// A missing figure becomes std::monostate, the variant's "no value", rather than a number.
StatisticsValue optionalValue(const std::optional<double>& value) {
    if (!value)
        return std::monostate{};
    return *value;
}

// A count shown as its decimal text, with the same number kept as an integer value under `key`.
StatisticsCell count(const char* key, int n) {
    return {std::to_string(n), {{key, std::int64_t{n}}}};
}

// Seconds are shown through hoursMinutesText, while the value keeps the exact seconds.
StatisticsCell duration(const char* key, std::int64_t seconds) {
    return {hoursMinutesText(seconds), {{key, seconds}}};
}

// Appends rows to table_ in the order its methods are called, one cell per existing column. It
// holds only references, so it must not outlive the nights, the table or the text loader it was
// given.
class TableBuilder {
public:
    TableBuilder(const std::vector<DatedNight>& nights, StatisticsTable& table,
                 const TextLoader& text)
        : nights_(nights), table_(table), text_(text) {}

    // A plain row with no zone or tag.
    void figure(StatisticsFigure figure, TextId label,
                const std::function<StatisticsCell(const StatisticsColumn&)>& cell) {
        add(figure, text_(label), std::nullopt, std::nullopt, false, cell);
    }

    // Adds two rows for the zone: its share of on-pillow time and its snoring per hour. The
    // lambdas capture name, key and zone by reference, which holds because add calls them before
    // it returns.
    void zoneRows(HeadZone zone) {
        const std::string name = text_(text::kZoneNames[zoneIndex(zone)]);
        const std::string key = zoneKey(zone);
        add(StatisticsFigure::ZoneShare, fillText(text_(text::kZoneShareFigure), {name}), zone,
            std::nullopt, false, [&](const StatisticsColumn& c) {
                const ZoneStatistics& z = c.statistics.zones[zoneIndex(zone)];
                std::optional<double> percent;
                // The share is a fraction. A share of 0.25 goes to percentText as 25, while the
                // ShareOfOnPillow value keeps 0.25.
                if (z.share)
                    percent = 100 * *z.share;
                // Keys are prefixed with the zone's key, e.g. "leftOnPillowSeconds", so the three
                // zones' values stay apart.
                return StatisticsCell{percentText(percent) + " (" +
                                          hoursMinutesText(z.onPillowSeconds) + ")",
                                      {{key + "OnPillowSeconds", z.onPillowSeconds},
                                       {key + "ShareOfOnPillow", optionalValue(z.share)}}};
            });
        add(StatisticsFigure::ZoneSnoringPerHour,
            fillText(text_(text::kZoneSnoringPerHourFigure), {name}), zone, std::nullopt, false,
            [&](const StatisticsColumn& c) {
                const ZoneStatistics& z = c.statistics.zones[zoneIndex(zone)];
                return StatisticsCell{
                    perHourText(z.snoringPerHour, text_),
                    {{key + "SnoringSeconds", z.snoringSeconds},
                     {key + "SnoringMinutesPerHour", optionalValue(z.snoringPerHour)}}};
            });
    }

    // Snoring per hour and effectiveness of the nights with the tag and of
    // those without it, each with the nights behind it.
    void tagRows(std::size_t tag) {
        // Indexes tagNames, which statisticsTable resizes to the count of tags before any row is
        // built.
        const std::string& name = table_.tagNames[tag];
        // Picks one half of the column's comparison for this tag: the nights that carry it, or the
        // others.
        const auto side = [tag](const StatisticsColumn& c, bool with) -> const PeriodStatistics& {
            return with ? c.tags[tag].with : c.tags[tag].without;
        };
        // Adds the with and without snoring rows first, then the with and without effectiveness
        // rows, four rows per tag in all.
        for (const bool with : {true, false}) {
            add(StatisticsFigure::TagSnoringPerHour,
                fillText(text_(with ? text::kTagSnoringWith : text::kTagSnoringWithout), {name}),
                std::nullopt, tag, with, [&](const StatisticsColumn& c) {
                    const PeriodStatistics& s = side(c, with);
                    // The keys carry no tag name. The row's tag index and withTag are what tell
                    // these values apart.
                    return StatisticsCell{
                        behind(perHourText(s.snoringPerHour, text_), s.nights),
                        {{"nights", std::int64_t{s.nights}},
                         {"snoringMinutesPerHour", optionalValue(s.snoringPerHour)}}};
                });
        }
        for (const bool with : {true, false}) {
            add(StatisticsFigure::TagEffectiveness,
                fillText(text_(with ? text::kTagEffectivenessWith : text::kTagEffectivenessWithout),
                         {name}),
                std::nullopt, tag, with, [&](const StatisticsColumn& c) {
                    const PeriodStatistics& s = side(c, with);
                    // Effectiveness rests on nightsWithFigures, not on all nights, so that count
                    // is what is shown behind it.
                    return StatisticsCell{
                        behind(percentText(s.meanEffectiveness), s.nightsWithFigures),
                        {{"nightsWithFigures", std::int64_t{s.nightsWithFigures}},
                         {"meanEffectivenessPercent", optionalValue(s.meanEffectiveness)}}};
                });
        }
    }

    // The longest run with the date of its night.
    StatisticsCell longestRun(const StatisticsColumn& c) const {
        const PeriodStatistics& s = c.statistics;
        // Every cell of this row gets the same three keys. Night and date stay monostate when
        // there is no run night or no date for it.
        StatisticsCell cell = duration("longestSnoringRunSeconds", s.longestSnoringRunSeconds);
        StatisticsValue night;
        StatisticsValue date;
        if (s.longestSnoringRunNight) {
            night = static_cast<std::int64_t>(*s.longestSnoringRunNight);
            // Looks up the DatedNight whose index equals the run's night. If none matches or it
            // has no date, the cell shows only the duration.
            const auto found =
                std::find_if(nights_.begin(), nights_.end(), [&](const DatedNight& n) {
                    return n.index == *s.longestSnoringRunNight;
                });
            if (found != nights_.end() && found->date) {
                date = found->date->text();
                cell.text += " (" + found->date->text() + ")";
            }
        }
        cell.values.push_back({"longestSnoringRunNight", night});
        cell.values.push_back({"longestSnoringRunDate", date});
        return cell;
    }

private:
    // Fills kNightsBehind with the figure and the count of nights it rests on.
    std::string behind(const std::string& figure, int nights) const {
        return fillText(text_(text::kNightsBehind), {figure, std::to_string(nights)});
    }

    // Calls `cell` once per column, in column order, so cells[i] belongs to columns[i]. The row is
    // appended only after all its cells exist.
    void add(StatisticsFigure figure, std::string label, std::optional<HeadZone> zone,
             std::optional<std::size_t> tag, bool withTag,
             const std::function<StatisticsCell(const StatisticsColumn&)>& cell) {
        StatisticsRow row{figure, std::move(label), zone, tag, withTag, {}};
        for (const StatisticsColumn& column : table_.columns)
            row.cells.push_back(cell(column));
        table_.rows.push_back(std::move(row));
    }

    const std::vector<DatedNight>& nights_;
    StatisticsTable& table_;
    const TextLoader& text_;
};

} // namespace

// A linear search for the first match. zone and tag compare as optionals, so a nullopt argument
// matches only rows without a zone or tag. withTag is compared only when a tag is given, since
// every non-tag row is built with false.
const StatisticsRow* StatisticsTable::row(StatisticsFigure figure, std::optional<HeadZone> zone,
                                          std::optional<std::size_t> tag, bool withTag) const {
    for (const StatisticsRow& r : rows) {
        if (r.figure == figure && r.zone == zone && r.tag == tag && (!tag || r.withTag == withTag))
            return &r;
    }
    return nullptr;
}

// The standard periods carry no bounds. The chosen one copies its from and to and comes last.
std::vector<Period> statisticsPeriods(const std::optional<Period>& chosen) {
    std::vector<Period> periods;
    for (const PeriodKind kind : kStandardPeriods)
        periods.push_back({kind, {}, {}});
    if (chosen)
        periods.push_back({PeriodKind::Chosen, chosen->from, chosen->to});
    return periods;
}

StatisticsTable statisticsTable(const std::vector<DatedNight>& nights,
                                const std::vector<Period>& periods, const NightTags& tags,
                                const TextLoader& text) {
    StatisticsTable table;
    table.tags = tags.inUse;
    table.tagNames = tags.names;
    // Lines names up with tags: extra names are dropped and missing ones arrive empty. Any empty
    // name then falls back to the stored tag itself.
    table.tagNames.resize(table.tags.size());
    for (std::size_t i = 0; i < table.tags.size(); ++i) {
        if (table.tagNames[i].empty())
            table.tagNames[i] = table.tags[i];
    }
    // ofNight may be shorter than the nights or empty. A night past its end counts as carrying no
    // tags.
    const auto tagsOf = [&](std::size_t position) {
        return position < tags.ofNight.size() ? tags.ofNight[position] : std::vector<std::string>{};
    };
    for (const Period& period : periods) {
        StatisticsColumn c;
        c.period = period;
        c.key = periodKey(period.kind);
        c.days = periodDays(nights, period);
        c.span = spanText(c.days);
        // Only Chosen is absent from kStandardPeriods, so it gets the chosen-range title. Every
        // other kind takes the title at its index.
        const auto standard =
            std::find(std::begin(kStandardPeriods), std::end(kStandardPeriods), period.kind);
        c.title = text(standard == std::end(kStandardPeriods)
                           ? text::kChosenPeriodTitle
                           : text::kPeriodTitles[standard - std::begin(kStandardPeriods)]);
        // The positions feed both the statistics and the tag comparison, so they must come first.
        c.positions = nightsInPeriod(nights, period);
        c.statistics = periodStatistics(nights, c.positions);
        c.tags = compareByTag(nights, c.positions, table.tags, tagsOf);
        table.columns.push_back(std::move(c));
    }

    using F = StatisticsFigure;
    using C = const StatisticsColumn&;
    // Row order is twelve fixed figures, then two rows per zone, then four per tag. With two tags
    // that makes 12 + 6 + 8 = 26 rows.
    TableBuilder b(nights, table, text);
    b.figure(F::Nights, text::kNightsFigure,
             [](C c) { return count("nights", c.statistics.nights); });
    b.figure(F::Dates, text::kDatesFigure, [](C c) { return count("dates", c.statistics.dates); });
    b.figure(F::NightsWithFigures, text::kNightsWithFiguresFigure,
             [](C c) { return count("nightsWithFigures", c.statistics.nightsWithFigures); });
    b.figure(F::OnPillow, text::kOnPillowFigure,
             [](C c) { return duration("onPillowSeconds", c.statistics.onPillowSeconds); });
    b.figure(F::OnPillowPerDate, text::kOnPillowPerDateFigure, [](C c) {
        // Shown as the whole seconds JSON and CSV hold.
        const auto& mean = c.statistics.meanOnPillowPerDate;
        // With no mean, the text is kNoFigure and the value is none.
        if (!mean)
            return StatisticsCell{std::string(kNoFigure),
                                  {{"meanOnPillowSecondsPerDate", std::monostate{}}}};
        // llround rounds halves away from zero, e.g. 27000.5 seconds becomes 27001.
        return duration("meanOnPillowSecondsPerDate", std::llround(*mean));
    });
    b.figure(F::Snoring, text::kSnoringFigure,
             [](C c) { return duration("snoringSeconds", c.statistics.snoringSeconds); });
    // Captures the loader by reference because perHourText needs it for its text.
    b.figure(F::SnoringPerHour, text::kSnoringPerHourFigure, [&](C c) {
        return StatisticsCell{
            perHourText(c.statistics.snoringPerHour, text),
            {{"snoringMinutesPerHour", optionalValue(c.statistics.snoringPerHour)}}};
    });
    b.figure(F::Tas, text::kTotalActualSnoringTime,
             [](C c) { return duration("tasSeconds", c.statistics.tasSeconds); });
    b.figure(F::Tpa, text::kTotalPillowActionTime,
             [](C c) { return duration("tpaSeconds", c.statistics.tpaSeconds); });
    b.figure(F::MeanEffectiveness, text::kMeanEffectivenessFigure, [](C c) {
        return StatisticsCell{
            percentText(c.statistics.meanEffectiveness),
            {{"meanEffectivenessPercent", optionalValue(c.statistics.meanEffectiveness)}}};
    });
    b.figure(F::MedianEffectiveness, text::kMedianEffectivenessFigure, [](C c) {
        return StatisticsCell{
            percentText(c.statistics.medianEffectiveness),
            {{"medianEffectivenessPercent", optionalValue(c.statistics.medianEffectiveness)}}};
    });
    // Captures the builder by reference, since longestRun looks up the run night's date in its
    // nights.
    b.figure(F::LongestSnoringRun, text::kLongestSnoringRunFigure,
             [&](C c) { return b.longestRun(c); });
    // Zones in screen order: left, centre, right.
    for (const HeadZone zone : kZonesAcross)
        b.zoneRows(zone);
    for (std::size_t tag = 0; tag < table.tags.size(); ++tag)
        b.tagRows(tag);
    return table;
}

// Both header lines start with a tab, so the titles and spans sit above the cell columns and the
// row labels take the first column.
std::string tabSeparated(const StatisticsTable& table) {
    // A tag of the sleeper's own may hold what would split a cell.
    const auto cell = [](std::string text) {
        // Tabs and line ends become spaces, so no label or cell text can add a column or a line.
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; },
            ' ');
        return text;
    };
    std::string out;
    // Pointers to members let one loop write the title line and then the span line.
    for (const auto field : {&StatisticsColumn::title, &StatisticsColumn::span}) {
        for (const StatisticsColumn& column : table.columns)
            out += '\t' + cell(column.*field);
        out += '\n';
    }
    for (const StatisticsRow& row : table.rows) {
        out += cell(row.label);
        for (const StatisticsCell& c : row.cells)
            out += '\t' + cell(c.text);
        out += '\n';
    }
    return out;
}

} // namespace dormivo
