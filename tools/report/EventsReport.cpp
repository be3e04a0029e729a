/*
 * Implements --events. It picks the night the way a picture picks it, derives its events from the
 * buckets with nightEvents, and renders them with a summary as aligned text, JSON or CSV. The
 * whole output is built in one string and written to out in a single fwrite. Each writer
 * recomputes the summary with summarizeEvents. Cells that do not apply to an event's kind, the
 * level of a gap and quiet-after for anything but an action, are left empty or omitted.
 */
#include "tools/report/EventsReport.h"

#include "analysis/AnalysisFlow.h"
#include "analysis/NightEvents.h"
#include "analysis/TextEncoding.h"
#include "tools/report/PictureNight.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace dormivo {

namespace {

std::string_view kindName(NightEventKind kind) {
    switch (kind) {
    case NightEventKind::Snoring:
        return "snoring";
    case NightEventKind::PillowAction:
        return "action";
    case NightEventKind::LinkGap:
        return "gap";
    }
    // Reached only for a value outside the three kinds, which yields an empty name.
    return {};
}

std::string_view yesNo(bool yes) {
    return yes ? "yes" : "no";
}

// One row of the text report: each cell but the last padded to its column,
// empty cells at the end left out.
void row(std::string& out, const std::vector<std::string>& cells) {
    // These are the widths of the first five columns. The sixth is always last in a row and is
    // never padded.
    static constexpr std::size_t kWidths[] = {8, 8, 8, 8, 11};
    std::size_t count = cells.size();
    // Trailing empty cells are dropped so lines carry no trailing padding. A gap row therefore
    // ends after its duration.
    while (count > 0 && cells[count - 1].empty())
        --count;
    for (std::size_t i = 0; i < count; ++i) {
        out += cells[i];
        if (i + 1 < count)
            out.append(kWidths[i] - std::min(kWidths[i], cells[i].size()) + 2, ' ');
    }
    out += '\n';
}

void writeText(std::string& out, const std::string& label, const std::vector<NightEvent>& events) {
    const EventsSummary s = summarizeEvents(events);
    out += "night " + latin1ToUtf8(label) + '\n';
    out += "snoring episodes: " + std::to_string(s.episodes) + ", total " +
           durationText(s.episodeSeconds) + ", longest " + durationText(s.longestEpisodeSeconds) +
           "; actions followed by quiet: " + std::to_string(s.actionsFollowedByQuiet) + " / " +
           std::to_string(s.actions) + "; link gaps: " + std::to_string(s.linkGaps) + '\n';
    row(out, {"kind", "start", "end", "duration", "level/state", "quiet after"});
    for (const NightEvent& e : events) {
        const bool gap = e.kind == NightEventKind::LinkGap;
        const bool action = e.kind == NightEventKind::PillowAction;
        // The level/state column holds the peak for snoring and the highest state for actions.
        // Quiet after is filled only for actions.
        row(out, {std::string(kindName(e.kind)), e.start, e.end, durationText(e.durationSeconds),
                  gap ? std::string() : std::to_string(e.highest),
                  action ? std::string(yesNo(e.quietAfter)) : std::string()});
    }
}

void writeJson(std::string& out, const std::string& file, const std::string& label,
               const std::vector<NightEvent>& events) {
    const EventsSummary s = summarizeEvents(events);
    out += "{\"file\": ";
    appendJsonString(out, pathToUtf8(file));
    out += ", \"night\": ";
    appendJsonString(out, latin1ToUtf8(label));
    // The summary object comes before the event list, so a reader sees the totals first.
    out += ",\n \"summary\": {\"episodes\": " + std::to_string(s.episodes) +
           ", \"episodeSeconds\": " + std::to_string(s.episodeSeconds) +
           ", \"longestEpisodeSeconds\": " + std::to_string(s.longestEpisodeSeconds) +
           ", \"actions\": " + std::to_string(s.actions) +
           ", \"actionsFollowedByQuiet\": " + std::to_string(s.actionsFollowedByQuiet) +
           ", \"linkGaps\": " + std::to_string(s.linkGaps) + "},\n \"events\": [";
    bool first = true;
    for (const NightEvent& e : events) {
        // The first event is preceded by a newline and indent, and later events by a comma as
        // well.
        out += first ? "\n  " : ",\n  ";
        first = false;
        out += "{\"kind\": \"";
        out += kindName(e.kind);
        out += "\", \"start\": \"" + e.start + "\", \"end\": \"" + e.end +
               "\", \"duration\": " + std::to_string(e.durationSeconds) +
               ", \"firstBucket\": " + std::to_string(e.firstBucket) +
               ", \"lastBucket\": " + std::to_string(e.lastBucket);
        // The key depends on the kind: snoring gives peakLevel, actions give highestState and
        // quietAfter, and gaps give neither.
        if (e.kind == NightEventKind::Snoring)
            out += ", \"peakLevel\": " + std::to_string(e.highest);
        if (e.kind == NightEventKind::PillowAction) {
            out += ", \"highestState\": " + std::to_string(e.highest);
            out += e.quietAfter ? ", \"quietAfter\": true" : ", \"quietAfter\": false";
        }
        out += '}';
    }
    // With no events the array closes at once, giving "events": []}.
    out += first ? "]}\n" : "\n ]}\n";
}

void writeCsv(std::string& out, const std::vector<NightEvent>& events) {
    out += "kind,start,end,duration,firstBucket,lastBucket,highest,quietAfter\n";
    for (const NightEvent& e : events) {
        out += std::string(kindName(e.kind)) + ',' + e.start + ',' + e.end + ',' +
               std::to_string(e.durationSeconds) + ',' + std::to_string(e.firstBucket) + ',' +
               std::to_string(e.lastBucket) + ',';
        // Gap rows keep an empty highest field so every row has eight fields.
        if (e.kind != NightEventKind::LinkGap)
            out += std::to_string(e.highest);
        out += ',';
        if (e.kind == NightEventKind::PillowAction)
            out += yesNo(e.quietAfter);
        out += '\n';
    }
}

} // namespace

int runEventsReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
    // The night is chosen as a picture chooses it, so --night means the same.
    AnalysisFlow flow(0);
    // Any non-Ok code from choosing the night is returned unchanged, and nothing is written to
    // out.
    if (const int code = choosePictureNight(options, 0, flow, err); code != kReportOk)
        return code;
    const std::vector<NightEvent> events = nightEvents(flow.night().buckets);
    const std::string& label = flow.nights().front().nightLabel;
    std::string text;
    switch (options.format) {
    case ReportFormat::Text:
        writeText(text, label, events);
        break;
    case ReportFormat::Json:
        writeJson(text, options.file, label, events);
        break;
    case ReportFormat::Csv:
        writeCsv(text, events);
        break;
    }
    // Output is written only once the chosen format has been built in full.
    std::fwrite(text.data(), 1, text.size(), out);
    return kReportOk;
}

} // namespace dormivo
