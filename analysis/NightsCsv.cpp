#include "analysis/NightsCsv.h"

#include "analysis/NightSummary.h"
#include "analysis/TextEncoding.h"

#include <cstdio>

namespace dormivo {

namespace {

std::string percent(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

// A time label without its brackets, as spreadsheets read times.
std::string bare(const std::string& timeLabel) {
    if (timeLabel.size() < 2 || timeLabel.front() != '[' || timeLabel.back() != ']')
        return timeLabel;
    return timeLabel.substr(1, timeLabel.size() - 2);
}

} // namespace

void appendNightsCsvHeader(std::string& out) {
    out += "night,date,start,end,TAS,TPA,effectiveness,error\n";
}

// The figures as the nights overview shows them, so that a spreadsheet draws
// the same trend: seconds and percent as numbers, "NA" where the page has no
// figure.
void appendNightsCsvRow(std::string& out, std::size_t index, const std::string& nightLabel,
                        const NightFigures& figures) {
    const ShownFigures shown = shownFigures(figures.totals);
    out += std::to_string(index) + ',';
    appendCsvField(out, latin1ToUtf8(labelDateText(nightLabel)));
    out += ',' + bare(figures.startTime) + ',' + bare(figures.endTime) + ',' +
           std::to_string(shown.tas) + ',' +
           (shown.tpa ? std::to_string(*shown.tpa) : std::string(kNoFigure)) + ',' +
           (shown.er ? percent(*shown.er) : std::string(kNoFigure)) + ',';
    appendCsvField(out, nightStatusMessage(figures.status));
    out += '\n';
}

bool nightsCsv(const std::string& path, std::string& out, const IndexOptions& options) {
    RecordingIndex index(options);
    if (!index.open(path, FiguresReading{}))
        return false;
    appendNightsCsvHeader(out);
    return index.allFigures([&](std::size_t position, const NightFigures& figures) {
        appendNightsCsvRow(out, position, index.nights()[position].nightLabel, figures);
        return true;
    });
}

} // namespace dormivo
