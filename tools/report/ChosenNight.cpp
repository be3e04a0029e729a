/*
 * Opens the report's input and reads one night from it: the index given by --night, or the last.
 * It checks that index and any --range against what the file holds, then fills ChosenNight with
 * the default range, the drawn range, the Start and End selector texts and the totals texts.
 * readNightOf decides how the night is reached. readChosenNight turns each failure into a line on
 * err and an exit code. A night that parses with a non-Ok status is reported but still drawn.
 */
#include "tools/report/ChosenNight.h"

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

// The night asked for is read on the way through the file. The last night of
// a file is found by searching back from its end and read on its own; a
// stream has no end to search back from, so each of its nights is read on the
// way and the last one kept.
bool readNightOf(RecordingReader& reader, const std::string& path, const ReportOptions& options,
                 ChosenNight& out, std::size_t& nightCount) {
    // nightCount lets the caller tell an empty file, and an index beyond the file, from a good
    // read.
    nightCount = 0;
    // Every night passes the filter, so each one read overwrites out and the last one stays.
    if (!options.night && reader.isStream()) {
        return reader.readNights(
            [](std::size_t) { return true; },
            [&](std::size_t index, const singlenight& night, const ParsedNight* parsed) {
                nightCount = index + 1;
                out.night = night;
                *out.parsed = *parsed;
                return true;
            });
    }
    if (!options.night) {
        // Undecided falls through to listing every night and reading the last one listed.
        switch (findLastNight(path, out.night)) {
        case LastNightSearch::Found:
            // Here the count only marks the file as holding a night; no index was asked for, so
            // the caller's index check does not apply.
            nightCount = 1;
            return reader.readNight(out.night, std::nullopt, *out.parsed) !=
                   NightStatus::ReadFailed;
        case LastNightSearch::NoNight:
            // NoNight succeeds with a count of 0, which the caller reports as a file with no
            // night.
            return true;
        case LastNightSearch::ReadFailed:
            return false;
        case LastNightSearch::Undecided:
            break;
        }
        std::vector<singlenight> nights;
        if (!reader.listNights(nights))
            return false;
        nightCount = nights.size();
        if (nights.empty())
            return true;
        out.night = nights.back();
        return reader.readNight(nights, nights.size() - 1, *out.parsed) != NightStatus::ReadFailed;
    }
    const std::size_t wanted = *options.night;
    bool found = false;
    // Only the wanted index is parsed, and returning !found stops the walk after it. For --night 5
    // in a 3-night file the count ends at 3, and the caller rejects night 5.
    return reader.readNights(
        [&](std::size_t index) { return index == wanted; },
        [&](std::size_t index, const singlenight& night, const ParsedNight* parsed) {
            nightCount = index + 1;
            if (parsed) {
                out.night = night;
                *out.parsed = *parsed;
                found = true;
            }
            return !found;
        });
}

std::string nightName(const ReportOptions& options) {
    return options.night ? "night " + std::to_string(*options.night) : "the last night";
}

std::string entryFor(const NightBuckets& buckets, int bucket) {
    // The entry text is the bucket's time label, four spaces, then the bucket index. The bucket
    // must lie below bucketCount, which the range check ensures.
    return buckets.timeLabels[static_cast<std::size_t>(bucket)] + "    " + std::to_string(bucket);
}

} // namespace

int readChosenNight(const ReportOptions& options, ChosenNight& out, std::FILE* err) {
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
    std::size_t nightCount = 0;
    if (!readNightOf(reader, input.readerPath(), options, out, nightCount)) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    if (nightCount == 0) {
        std::fprintf(err, "dormivo-report: %s holds no night to draw\n", options.file.c_str());
        return kReportCannotRead;
    }
    // Indexes are zero-based, so a count of 3 allows nights 0 to 2.
    if (options.night && *options.night >= nightCount) {
        std::fprintf(err, "dormivo-report: %s holds %zu night(s); there is no night %zu\n",
                     options.file.c_str(), nightCount, *options.night);
        return kReportUsageError;
    }
    const ParsedNight& parsed = *out.parsed;
    NightBuckets& buckets = out.parsed->buckets;
    if (parsed.status != NightStatus::Ok)
        std::fprintf(err, "dormivo-report: %s: %s\n", nightName(options).c_str(),
                     std::string(nightStatusMessage(parsed.status)).c_str());
    // The default range is stored first so the drawn range falls back to it when --range is
    // absent.
    out.defaultRange = defaultRange(parsed, chartMarks(buckets));
    buckets.rangeStart = out.defaultRange.rangeStart;
    buckets.rangeEnd = out.defaultRange.rangeEnd;
    if (options.rangeStart && options.rangeEnd) {
        const int last = buckets.bucketCount - 1;
        // With 120 buckets the last one is 119, so --range 10:120 is rejected.
        if (*options.rangeStart > last || *options.rangeEnd > last) {
            std::fprintf(err,
                         "dormivo-report: --range %d:%d lies beyond %s, which has %d "
                         "bucket(s)\n",
                         *options.rangeStart, *options.rangeEnd, nightName(options).c_str(),
                         buckets.bucketCount);
            return kReportUsageError;
        }
        buckets.rangeStart = *options.rangeStart;
        buckets.rangeEnd = *options.rangeEnd;
        out.rangeGiven = true;
        out.startEntry = entryFor(buckets, buckets.rangeStart);
        out.endEntry = entryFor(buckets, buckets.rangeEnd);
    } else {
        // A negative entry index means the default range has no such entry, and the text stays
        // empty.
        if (out.defaultRange.startEntry >= 0)
            out.startEntry =
                parsed.startEntries[static_cast<std::size_t>(out.defaultRange.startEntry)];
        if (out.defaultRange.endEntry >= 0)
            out.endEntry = parsed.endEntries[static_cast<std::size_t>(out.defaultRange.endEntry)];
    }
    // The totals cover the drawn range, so --range changes them.
    out.texts = totalsTexts(ComputeNightTotals(buckets, buckets.rangeStart, buckets.rangeEnd));
    return kReportOk;
}

} // namespace dormivo
