/*
 * Picks the night a picture shows and loads it into the AnalysisFlow. A stream is read once
 * through readStreamNight, which keeps the wanted night with its parse. A file goes through
 * findPictureNight, which tries the backward search for the last night and otherwise uses the
 * night index, and flow.load then receives the chosen night with its successor. The flow then
 * shows that night and, with --range, narrows it to buckets checked to lie within it.
 */
#include "tools/report/PictureNight.h"

#include "analysis/AnalysisFlow.h"
#include "analysis/RecordingIndex.h"
#include "analysis/RecordingReader.h"
#include "tools/report/LastNight.h"
#include "tools/report/Report.h"
#include "tools/report/ReportInput.h"
#include "tools/report/ReportOptions.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace dormivo {

namespace {

// The night a picture shows heads the list, followed by the night after it
// where there is one, so that the night ends where that one begins. The last
// night is found by searching back from the end of the file; any other
// through the night index. `nightCount` is the number of nights in the file
// (1 for the last night found from the end).
bool findPictureNight(const std::string& path, const ReportOptions& options, bool useCache,
                      std::vector<singlenight>& nights, std::size_t& nightCount,
                      std::optional<std::size_t>& position) {
    nights.clear();
    nightCount = 0;
    position.reset();
    // The search back from the end runs only when no night or -1 is asked; Undecided falls through
    // to the index, as any other number does.
    if (!options.night || *options.night == -1) {
        singlenight last;
        switch (findLastNight(path, last)) {
        case LastNightSearch::Found:
            nights.push_back(last);
            nightCount = 1;
            position = 0;
            return true;
        case LastNightSearch::NoNight:
            return true;
        case LastNightSearch::ReadFailed:
            return false;
        case LastNightSearch::Undecided:
            break;
        }
    }
    IndexOptions indexOptions;
    indexOptions.useCache = useCache;
    RecordingIndex index(indexOptions);
    if (!index.open(path))
        return false;
    const std::vector<singlenight>& all = index.nights();
    nightCount = all.size();
    const auto n = static_cast<long long>(all.size());
    const long long wanted = options.night.value_or(-1);
    // Negative numbers count from the end: with 5 nights, -1 gives 4 and -2 gives 3, while -6
    // gives -1 and 5 lies past the end; both return true with position empty, which the caller
    // reports as no such night.
    const long long at = wanted < 0 ? n + wanted : wanted;
    if (at < 0 || at >= n)
        return true;
    position = static_cast<std::size_t>(at);
    // Takes the night at position and at most one after it, so the file's last night comes alone.
    for (std::size_t i = *position; i < all.size() && i <= *position + 1; ++i)
        nights.push_back(all[i]);
    return true;
}

// A stream has no end to search back from and cannot be read twice: its
// nights are read on the way, and the one asked for (or the last) is kept.
bool readStreamNight(RecordingReader& reader, const ReportOptions& options, singlenight& night,
                     ParsedNight& parsed, std::size_t& nightCount,
                     std::optional<std::size_t>& position) {
    const long long wanted = options.night.value_or(-1);
    const bool last = wanted == -1;
    // The first callback chooses which nights get parsed: every one when the last is wanted,
    // otherwise only the index asked for. The second counts each night seen, keeps any parsed one,
    // and stops the stream once the wanted index is reached; when the last is wanted, each parsed
    // night replaces the one before.
    const bool read = reader.readNights(
        [&](std::size_t index) { return last || static_cast<long long>(index) == wanted; },
        [&](std::size_t index, const singlenight& found, const ParsedNight* p) {
            nightCount = index + 1;
            if (p) {
                night = found;
                parsed = *p;
                position = index;
            }
            return last || static_cast<long long>(index) < wanted;
        });
    return read;
}

std::string nightName(const ReportOptions& options) {
    return options.night && *options.night != -1 ? "night " + std::to_string(*options.night)
                                                 : "the last night";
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
    RecordingReader reader;
    if (!reader.openDescriptor(input.descriptor())) {
        std::fprintf(err, "dormivo-report: cannot open %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    std::vector<singlenight> nights;
    std::size_t nightCount = 0;
    std::optional<std::size_t> position;
    const bool stream = reader.isStream();
    singlenight streamNight;
    const auto streamParsed = std::make_unique<ParsedNight>();
    // Checked before reading, so a stream is not used up for a night it cannot count to; -1 stays
    // allowed because the stream's final night is kept.
    if (stream && options.night && *options.night < -1) {
        std::fputs("dormivo-report: a night counted from the end other than the last needs a "
                   "file, not a stream\n",
                   err);
        return kReportUsageError;
    }
    // "-" names standard input, for which no index cache is kept.
    const bool useCache = !options.noCache && options.file != "-";
    const bool found =
        stream
            ? readStreamNight(reader, options, streamNight, *streamParsed, nightCount, position)
            : findPictureNight(input.readerPath(), options, useCache, nights, nightCount, position);
    if (!found) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    if (nightCount == 0) {
        std::fprintf(err, "dormivo-report: %s holds no night\n", options.file.c_str());
        return kReportCannotRead;
    }
    // Position stays empty only when the night asked for lies outside the nightCount nights seen.
    if (!position) {
        std::fprintf(err, "dormivo-report: %s holds %zu night(s); there is no night %lld\n",
                     options.file.c_str(), nightCount, options.night.value_or(-1));
        return kReportUsageError;
    }
    flow.setChartClientWidth(chartClientWidth);
    // For a file the flow loads the one or two nights found, so chooseNight(0) picks the asked
    // one; a stream's night was already parsed and is shown directly.
    if (!stream && !flow.load(input.readerPath(), std::move(nights))) {
        std::fprintf(err, "dormivo-report: cannot open %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    const NightStatus status =
        stream ? flow.showReadNight(streamNight, *streamParsed).status : flow.chooseNight(0).status;
    if (status == NightStatus::ReadFailed) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    // Any other status is only reported: the picture is still drawn.
    if (status != NightStatus::Ok)
        std::fprintf(err, "dormivo-report: %s: %s\n", nightName(options).c_str(),
                     std::string(nightStatusMessage(status)).c_str());
    if (options.rangeStart && options.rangeEnd) {
        const int bucketCount = flow.night().buckets.bucketCount;
        const int last = bucketCount - 1;
        // Each end must be at most the last bucket index: with 120 buckets, --range 100:120 fails
        // because 119 is the last.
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
