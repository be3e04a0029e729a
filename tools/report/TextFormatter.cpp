/*
 * Formats the report as plain-text columns. `begin` writes one header line and picks it by the
 * list option: the night list (index, marker offset, label) or the statistics table. `listed` and
 * `night` then append one row each, and `end` adds nothing. Night labels are converted from
 * Latin-1 to UTF-8 before they are written. Every column but the last goes through `column`, which
 * pads to a fixed width and adds a two-space gap.
 */
#include "analysis/NightSummary.h"
#include "analysis/TextEncoding.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportOptions.h"

#include <string>
#include <string_view>

namespace dormivo {

namespace {

// Appends a text padded to a column of `width` and the gap to the next one.
void column(std::string& out, std::string_view text, std::size_t width) {
    // A text longer than `width` is written whole and is not cut, so it pushes the later columns
    // of that row to the right.
    out += text;
    if (text.size() < width)
        out.append(width - text.size(), ' ');
    out += "  ";
}

class TextFormatter final : public ReportFormatter {
public:
    explicit TextFormatter(const ReportOptions& options) : list_(options.list) {}

    void begin(std::string& out, const std::string&) override {
        if (list_)
            out += "night  offset        label\n";
        else
            out += "night  label                    buckets  range                  TAS       "
                   "TPA       Effectiveness\n";
    }

    void listed(std::string& out, std::size_t index, const singlenight& night) override {
        column(out, std::to_string(index), 5);
        column(out, std::to_string(night.markerOffset), 12);
        out += latin1ToUtf8(night.nightLabel);
        out += '\n';
    }

    void night(std::string& out, const NightSummary& s) override {
        column(out, std::to_string(s.index), 5);
        column(out, latin1ToUtf8(s.night.nightLabel), 23);
        column(out, std::to_string(s.figures.bucketCount), 7);
        // Only when both times are empty is the range shown as "-"; if one time is missing the
        // dash still joins them, e.g. "22:10-".
        const bool noRange = s.figures.startTime.empty() && s.figures.endTime.empty();
        column(out, noRange ? "-" : s.figures.startTime + "-" + s.figures.endTime, 21);
        column(out, s.texts.tas, 8);
        column(out, s.texts.tpa, 8);
        out += s.texts.er;
        // A night whose status is not Ok gets the status message in parentheses after its
        // effectiveness text.
        if (s.figures.status != NightStatus::Ok) {
            out += "  (";
            out += nightStatusMessage(s.figures.status);
            out += ')';
        }
        out += '\n';
    }

    void end(std::string&) override {}

private:
    bool list_;
};

} // namespace

std::unique_ptr<ReportFormatter> makeTextFormatter(const ReportOptions& options) {
    return std::make_unique<TextFormatter>(options);
}

} // namespace dormivo
