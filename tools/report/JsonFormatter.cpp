/*
 * A ReportFormatter that produces one JSON object, {"file": ..., "nights": [...]}. begin opens the
 * array, listed and night each append one object that starts with the shared head (index, label,
 * offset), and end closes it. first_ is state shared by the calls and decides the separator, so
 * the calls must run begin, then the entries, then end. night adds the bucket count, marks,
 * ranges, totals and texts, an error when the status is not Ok, and with detail the entry lists
 * and per-bucket series.
 */
#include "analysis/NightSummary.h"
#include "analysis/TextEncoding.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportOptions.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace dormivo {

namespace {

void appendPercent(std::string& out, float value) {
    char text[48];
    // %.0f rounds to a whole number with no quotes, so 66.6 becomes the JSON number 67.
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    out += text;
}

void appendTexts(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0)
            out += ", ";
        // Entries are converted from Latin-1 to UTF-8 before being escaped as JSON strings.
        appendJsonString(out, latin1ToUtf8(texts[i]));
    }
    out += ']';
}

class JsonFormatter final : public ReportFormatter {
public:
    explicit JsonFormatter(const ReportOptions& options) : detail_(options.detail) {}

    void begin(std::string& out, const std::string& file) override {
        out += "{\"file\": ";
        appendJsonString(out, pathToUtf8(file));
        out += ", \"nights\": [";
    }

    void listed(std::string& out, std::size_t index, const singlenight& night) override {
        separate(out);
        // head leaves the object open, so each caller adds its own fields and then closes it with
        // '}'.
        head(out, index, night);
        out += '}';
    }

    void night(std::string& out, const NightSummary& s) override {
        separate(out);
        head(out, s.index, s.night);
        out += ", \"buckets\": " + std::to_string(s.figures.bucketCount);
        out += ", \"marks\": {\"first\": " + std::to_string(s.figures.marks.firstMark) +
               ", \"last\": " + std::to_string(s.figures.marks.lastMark) + '}';
        out += ", \"range\": {\"start\": " + std::to_string(s.figures.rangeStart) +
               ", \"end\": " + std::to_string(s.figures.rangeEnd) + '}';
        totals(out, s.figures.totals);
        out += ", \"texts\": {\"tas\": ";
        appendJsonString(out, s.texts.tas);
        out += ", \"tpa\": ";
        appendJsonString(out, s.texts.tpa);
        out += ", \"tss\": ";
        appendJsonString(out, s.texts.tss);
        out += ", \"er\": ";
        appendJsonString(out, s.texts.er);
        out += ", \"eis\": ";
        appendJsonString(out, s.texts.eis);
        out += '}';
        // The error key appears only for a non-Ok status, so its absence means the night parsed
        // cleanly.
        if (s.figures.status != NightStatus::Ok) {
            out += ", \"error\": ";
            appendJsonString(out, nightStatusMessage(s.figures.status));
        }
        if (detail_)
            details(out, s);
        out += '}';
    }

    // With no nights this gives "nights": []}; otherwise the last object ends on its own line.
    void end(std::string& out) override { out += first_ ? "]}\n" : "\n]}\n"; }

private:
    void separate(std::string& out) {
        out += first_ ? "\n  " : ",\n  ";
        first_ = false;
    }

    static void head(std::string& out, std::size_t index, const singlenight& night) {
        out += "{\"index\": " + std::to_string(index) + ", \"label\": ";
        appendJsonString(out, latin1ToUtf8(night.nightLabel));
        out += ", \"offset\": " + std::to_string(night.markerOffset);
    }

    static void totals(std::string& out, const NightTotals& t) {
        out += ", \"totals\": {\"valid\": ";
        out += t.totalsValid ? "true" : "false";
        out += ", \"totalSnoring\": " + std::to_string(t.totalSnoringTime);
        // totalSnoring is always written, but the other totals and both percentages appear only
        // when the totals are valid.
        if (t.totalsValid) {
            out += ", \"actualSnoring\": " + std::to_string(t.actualSnoringTime);
            out += ", \"action\": " + std::to_string(t.actionTime);
            out += ", \"supposable\": " + std::to_string(t.supposableTime);
            out += ", \"effectiveness\": ";
            appendPercent(out, t.erPercent);
            out += ", \"effectivenessInclSupposable\": ";
            appendPercent(out, t.eisPercent);
        }
        out += '}';
    }

    static void details(std::string& out, const NightSummary& s) {
        out += ", \"startEntries\": ";
        appendTexts(out, s.parsed->startEntries);
        out += ", \"endEntries\": ";
        appendTexts(out, s.parsed->endEntries);
        out += ", \"series\": [";
        const NightBuckets& b = s.parsed->buckets;
        // The series has bucketCount entries, one per bucket, comma-separated without a leading
        // comma.
        for (int i = 0; i < b.bucketCount; ++i) {
            if (i > 0)
                out += ", ";
            out += "{\"time\": ";
            appendJsonString(out, b.timeLabels[i]);
            out += ", \"level\": " + std::to_string(b.snoreLevels[i]);
            out += ", \"mask\": ";
            // The mask text is read up to its first NUL.
            appendJsonString(out, std::string_view(b.sensorMaskTexts[i].data()));
            out += ", \"action\": " + std::to_string(b.actionStates[i]) + '}';
        }
        out += ']';
    }

    bool detail_;
    bool first_ = true;
};

} // namespace

std::unique_ptr<ReportFormatter> makeJsonFormatter(const ReportOptions& options) {
    return std::make_unique<JsonFormatter>(options);
}

} // namespace dormivo
