/*
 * A ReportFormatter that writes CSV in one of three shapes, fixed when it is built. Listing writes
 * index, label and offset for each night. A single night asked for without --list writes one row
 * per bucket. Otherwise each night becomes one summary row through the NightsCsv helpers. begin
 * writes the header that matches the shape, and end adds nothing.
 */
#include "analysis/NightSummary.h"
#include "analysis/NightsCsv.h"
#include "analysis/TextEncoding.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportOptions.h"

#include <string>
#include <string_view>

namespace dormivo {

namespace {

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
            appendNightsCsvHeader(out);
    }

    void listed(std::string& out, std::size_t index, const singlenight& night) override {
        out += std::to_string(index) + ',';
        appendCsvField(out, latin1ToUtf8(night.nightLabel));
        out += ',' + std::to_string(night.markerOffset) + '\n';
    }

    // In series mode each night's buckets are written with no summary row.
    void night(std::string& out, const NightSummary& s) override {
        if (series_)
            series(out, s.parsed->buckets);
        else
            appendNightsCsvRow(out, s.index, s.night.nightLabel, s.figures);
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

    bool list_;
    bool series_;
};

} // namespace

std::unique_ptr<ReportFormatter> makeCsvFormatter(const ReportOptions& options) {
    return std::make_unique<CsvFormatter>(options);
}

} // namespace dormivo
