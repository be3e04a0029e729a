/*
 * Turns the period's nights of a PeriodReport into rows of texts for the report's table of nights,
 * one cell per NightColumn, and gives the column headings in that same order.
 */
#include "analysis/report/NightRows.h"

#include "analysis/NightTotals.h"
#include "analysis/TextEncoding.h"

#include <cstdio>

namespace dormivo {

namespace {

// "[2013-05-01 22:14:07]" reads "2013-05-01 22:14".
std::string labelToTheMinute(const std::string& label) {
    // Brackets are dropped only when both are there; a bare label of 19 characters, a date and a
    // time to the second, loses its last three, the seconds.
    const bool bracketed = label.size() >= 2 && label.front() == '[' && label.back() == ']';
    const std::string bare = bracketed ? label.substr(1, label.size() - 2) : label;
    return bare.size() == 19 ? bare.substr(0, 16) : bare;
}

std::string minutesPerHour(const std::optional<double>& value) {
    if (!value)
        return std::string(kNoFigure);
    char text[32];
    // One decimal: 12.34 gives "12.3".
    std::snprintf(text, sizeof text, "%.1f", *value);
    return text;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ", ") + part;
    return out;
}

} // namespace

std::array<std::string, kNightColumns> nightColumnTitles(const TextLoader& text) {
    return {text(text::kReportNightColumn),   text(text::kReportOnPillowColumn),
            text(text::kReportSnoringColumn), text(text::kReportPerHourColumn),
            text(text::kReportTasColumn),     text(text::kReportTpaColumn),
            text(text::kEffectiveness),       text(text::kReportWhyColumn),
            text(text::kOverviewTagged)};
}

std::vector<NightRow> nightRows(const PeriodReport& report, const TextLoader& text) {
    std::vector<NightRow> rows;
    for (const std::size_t position : report.positions) {
        const NightFigures& f = report.nights[position].figures;
        // Statistics of this night alone, so each cell is worked out and written as the period's
        // statistics are.
        const PeriodStatistics s = periodStatistics(report.nights, {position});
        // A status other than Ok gives its message; an Ok night without figures gives the
        // no-answered-snoring text; an Ok night with figures leaves the cell empty.
        const std::string why = f.status != NightStatus::Ok
                                    ? std::string(nightStatusMessage(f.status))
                                : f.hasFigures() ? std::string()
                                                 : text(text::kReportNoAnsweredSnoring);
        NightRow row;
        row.position = position;
        // The label is converted from Latin-1 because PageTable takes UTF-8; the order of cells
        // must follow NightColumn.
        row.cells = {latin1ToUtf8(labelToTheMinute(report.labels[position])),
                     hoursMinutesText(s.onPillowSeconds),
                     hoursMinutesText(s.snoringSeconds),
                     minutesPerHour(s.snoringPerHour),
                     hoursMinutesText(s.tasSeconds),
                     f.hasFigures() ? hoursMinutesText(s.tpaSeconds) : std::string(kNoFigure),
                     percentText(s.meanEffectiveness),
                     why,
                     joined(tagNamesOf(report.tags, position))};
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace dormivo
