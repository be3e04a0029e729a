#include "tools/report/PictureNight.h"

#include "analysis/AnalysisFlow.h"
#include "analysis/RecordingReader.h"
#include "tools/report/LastNight.h"
#include "tools/report/Report.h"
#include "tools/report/ReportInput.h"
#include "tools/report/ReportOptions.h"

#include <cerrno>
#include <cstring>
#include <vector>

namespace dormivo {

namespace {

// The night a picture shows heads the list, followed by the night after it
// where there is one, so that the night ends where that one begins. The last
// night is found by searching back from the end of the file; night N by
// reading the file up to the night after it. `nightCount` is the number of
// nights seen, the file's when the wanted night lies beyond it.
bool findPictureNight(const std::string& path, const ReportOptions& options,
                      std::vector<singlenight>& nights, std::size_t& nightCount) {
    nights.clear();
    nightCount = 0;
    if (!options.night) {
        singlenight last;
        switch (findLastNight(path, last)) {
        case LastNightSearch::Found:
            nights.push_back(last);
            nightCount = 1;
            return true;
        case LastNightSearch::NoNight:
            return true;
        case LastNightSearch::ReadFailed:
            return false;
        case LastNightSearch::Undecided:
            break;
        }
    }
    RecordingReader reader;
    if (!reader.open(path))
        return false;
    const std::size_t wanted = options.night.value_or(0);
    std::vector<singlenight> seen;
    const bool read = reader.scanNights([&](const singlenight& night) {
        seen.push_back(night);
        return !options.night || seen.size() <= wanted + 1;
    });
    if (!read)
        return false;
    nightCount = seen.size();
    const std::size_t first = options.night ? wanted : (seen.empty() ? 0 : seen.size() - 1);
    for (std::size_t i = first; i < seen.size() && i <= first + 1; ++i)
        nights.push_back(seen[i]);
    return true;
}

std::string nightName(const ReportOptions& options) {
    return options.night ? "night " + std::to_string(*options.night) : "the last night";
}

} // namespace

int choosePictureNight(const ReportOptions& options, int chartClientWidth, AnalysisFlow& flow,
                       std::FILE* err) {
    ReportInput input;
    std::string error;
    if (!input.open(options.file, error)) {
        std::fprintf(err, "dormivo-report: %s\n", error.c_str());
        return kReportCannotRead;
    }
    std::vector<singlenight> nights;
    std::size_t nightCount = 0;
    if (!findPictureNight(input.readerPath(), options, nights, nightCount)) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    if (nightCount == 0) {
        std::fprintf(err, "dormivo-report: %s holds no night\n", options.file.c_str());
        return kReportCannotRead;
    }
    if (options.night && *options.night >= nightCount) {
        std::fprintf(err, "dormivo-report: %s holds %zu night(s); there is no night %zu\n",
                     options.file.c_str(), nightCount, *options.night);
        return kReportUsageError;
    }
    flow.setChartClientWidth(chartClientWidth);
    if (!flow.load(input.readerPath(), std::move(nights))) {
        std::fprintf(err, "dormivo-report: cannot open %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    const NightStatus status = flow.chooseNight(0).status;
    if (status == NightStatus::ReadFailed) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    if (status != NightStatus::Ok)
        std::fprintf(err, "dormivo-report: %s: %s\n", nightName(options).c_str(),
                     std::string(nightStatusMessage(status)).c_str());
    if (options.rangeStart && options.rangeEnd) {
        const int bucketCount = flow.night().buckets.bucketCount;
        const int last = bucketCount - 1;
        if (*options.rangeStart > last || *options.rangeEnd > last) {
            std::fprintf(err,
                         "dormivo-report: --range %d:%d lies beyond %s, which has %d "
                         "bucket(s)\n",
                         *options.rangeStart, *options.rangeEnd, nightName(options).c_str(),
                         bucketCount);
            return kReportUsageError;
        }
        flow.chooseBuckets(*options.rangeStart, *options.rangeEnd);
    }
    return kReportOk;
}

} // namespace dormivo
