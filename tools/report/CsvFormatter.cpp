#include "analysis/NightSummary.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/TextEncoding.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace dormivo {

namespace {

std::string percent(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

class CsvFormatter final : public ReportFormatter {
public:
    explicit CsvFormatter(const ReportOptions& options)
        : list_(options.list), series_(!options.list && options.night.has_value()) {}

    void begin(std::string& out, const std::string&) override {
        if (list_)
            out += "index,label,offset\n";
        else if (series_)
            out += "index,time,level,mask,action\n";
        else
            out += "night,date,start,end,TAS,TPA,effectiveness,error\n";
    }

    void listed(std::string& out, std::size_t index, const singlenight& night) override {
        out += std::to_string(index) + ',';
        appendCsvField(out, latin1ToUtf8(night.nightLabel));
        out += ',' + std::to_string(night.markerOffset) + '\n';
    }

    void night(std::string& out, const NightSummary& s) override {
        if (series_)
            series(out, s.parsed->buckets);
        else
            totalsRow(out, s);
    }

    void end(std::string&) override {}

private:
    static void series(std::string& out, const NightBuckets& b) {
        for (int i = 0; i < b.bucketCount; ++i) {
            out += std::to_string(i) + ',' + b.timeLabels[i] + ',' +
                   std::to_string(b.snoreLevels[i]) + ',' +
                   std::string(b.sensorMaskTexts[i].data()) + ',' +
                   std::to_string(b.actionStates[i]) + '\n';
        }
    }

    // The night's figures as the nights overview shows them, so that a
    // spreadsheet draws the same trend: seconds and percent as numbers, "NA"
    // where the page has no figure.
    static void totalsRow(std::string& out, const NightSummary& s) {
        const ShownFigures shown = shownFigures(s.figures.totals);
        out += std::to_string(s.index) + ',';
        appendCsvField(out, latin1ToUtf8(labelDateText(s.night.nightLabel)));
        out += ',' + bare(s.figures.startTime) + ',' + bare(s.figures.endTime) + ',' +
               std::to_string(shown.tas) + ',' +
               (shown.tpa ? std::to_string(*shown.tpa) : std::string(kNoFigure)) + ',' +
               (shown.er ? percent(*shown.er) : std::string(kNoFigure)) + ',';
        appendCsvField(out, nightStatusMessage(s.figures.status));
        out += '\n';
    }

    // A time label without its brackets, as spreadsheets read times.
    static std::string bare(const std::string& timeLabel) {
        if (timeLabel.size() < 2 || timeLabel.front() != '[' || timeLabel.back() != ']')
            return timeLabel;
        return timeLabel.substr(1, timeLabel.size() - 2);
    }

    bool list_;
    bool series_;
};

} // namespace

std::unique_ptr<ReportFormatter> makeCsvFormatter(const ReportOptions& options) {
    return std::make_unique<CsvFormatter>(options);
}

} // namespace dormivo
