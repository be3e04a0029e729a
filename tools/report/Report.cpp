#include "tools/report/Report.h"

#include "analysis/NightSummary.h"
#include "analysis/ParallelNights.h"
#include "analysis/RecordingIndex.h"
#include "analysis/RecordingReader.h"
#include "platform/Version.h"
#include "tools/report/EventsReport.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportInput.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/StatsReport.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace dormivo {

namespace {

// Output is gathered and written in large pieces; a report that fails after
// it began writes nothing more.
constexpr std::size_t kFlushSize = std::size_t{1} << 20;

// The position of the night asked for in a list of `count` nights; nothing
// when there is no such night.
std::optional<std::size_t> chosenPosition(long long night, std::size_t count) {
    const auto n = static_cast<long long>(count);
    const long long position = night < 0 ? n + night : night;
    if (position < 0 || position >= n)
        return std::nullopt;
    return static_cast<std::size_t>(position);
}

class ReportRun {
public:
    ReportRun(const ReportOptions& options, std::FILE* out)
        : options_(options), out_(out), formatter_(makeReportFormatter(options)) {}

    // The nights at `wanted` of a file read through its night index. False
    // when the file could not be read through; a report that could not be
    // written stops reading (see writeError).
    bool run(RecordingIndex& index, const std::string& path,
             const std::vector<std::size_t>& wanted) {
        formatter_->begin(text_, options_.file);
        const std::vector<singlenight>& nights = index.nights();
        if (options_.list) {
            for (const std::size_t position : wanted) {
                formatter_->listed(text_, position, nights[position]);
                flushIfFull();
            }
            return true;
        }
        if (!needsBuckets()) {
            return index.figures(wanted, [&](std::size_t position, const NightFigures& figures) {
                formatter_->night(text_, summarizeNight(position, nights[position], figures));
                flushIfFull();
                return writeError_ == 0;
            });
        }
        return readNightsInParallel(
            path, nights, wanted, nightReadingThreads(),
            [&](std::size_t position, const ParsedNight& parsed) {
                formatter_->night(text_,
                                  summarizeNight(position, nights[position],
                                                 nightFigures(parsed, givenRange()), &parsed));
                flushIfFull();
                return writeError_ == 0;
            });
    }

    // A stream read once as it comes: its nights are known only as they go
    // by, so the last one is kept until the stream ends. `nightCount` counts
    // the nights seen.
    bool runStream(RecordingReader& reader, std::size_t& nightCount) {
        formatter_->begin(text_, options_.file);
        nightCount = 0;
        const long long night = options_.night.value_or(0);
        const bool lastOnly = options_.night && night == -1;
        // Past the chosen night nothing more is read.
        const auto more = [&](std::size_t index) {
            return writeError_ == 0 &&
                   (!options_.night || lastOnly || static_cast<long long>(index) < night);
        };
        const auto wanted = [&](std::size_t index) {
            return !options_.night || lastOnly || static_cast<long long>(index) == night;
        };
        if (options_.list) {
            singlenight last;
            const bool read = reader.scanNights([&](const singlenight& found) {
                const std::size_t index = nightCount++;
                last = found;
                if (!lastOnly && wanted(index))
                    formatter_->listed(text_, index, found);
                flushIfFull();
                return more(index);
            });
            if (read && lastOnly && nightCount > 0)
                formatter_->listed(text_, nightCount - 1, last);
            return read;
        }
        singlenight lastNight;
        ParsedNight lastParsed;
        const bool read = reader.readNights(
            [&](std::size_t index) { return wanted(index); },
            [&](std::size_t index, const singlenight& found, const ParsedNight* parsed) {
                nightCount = index + 1;
                if (parsed && lastOnly) {
                    lastNight = found;
                    lastParsed = *parsed;
                } else if (parsed) {
                    formatter_->night(
                        text_,
                        summarizeNight(index, found, nightFigures(*parsed, givenRange()), parsed));
                }
                flushIfFull();
                return more(index);
            });
        if (read && lastOnly && nightCount > 0)
            formatter_->night(text_,
                              summarizeNight(nightCount - 1, lastNight,
                                             nightFigures(lastParsed, givenRange()), &lastParsed));
        return read;
    }

    // The system's error number when the report did not reach its output
    // whole (a full disk, a closed pipe), 0 when it did.
    int finish() {
        formatter_->end(text_);
        flush();
        if (writeError_ == 0 && std::fflush(out_) != 0)
            writeError_ = errno;
        if (writeError_ == 0 && std::ferror(out_))
            writeError_ = EIO;
        return writeError_;
    }

    // What was gathered is dropped when the run ends in an error.
    void discard() { text_.clear(); }

    int writeError() const { return writeError_; }

private:
    std::optional<BucketRange> givenRange() const {
        if (!options_.rangeStart || !options_.rangeEnd)
            return std::nullopt;
        return BucketRange{*options_.rangeStart, *options_.rangeEnd};
    }

    // The night index keeps each night's figures over its default range; the
    // bucket series, and figures over another range, need the night read.
    bool needsBuckets() const {
        return options_.detail || givenRange() ||
               (options_.format == ReportFormat::Csv && options_.night);
    }

    void flushIfFull() {
        if (text_.size() >= kFlushSize)
            flush();
    }

    void flush() {
        if (writeError_ == 0 && !text_.empty() &&
            std::fwrite(text_.data(), 1, text_.size(), out_) != text_.size())
            writeError_ = errno != 0 ? errno : EIO;
        text_.clear();
    }

    const ReportOptions& options_;
    std::FILE* out_;
    std::unique_ptr<ReportFormatter> formatter_;
    std::string text_;
    int writeError_ = 0;
};

int cannotWrite(std::FILE* err, int error) {
    std::fprintf(err, "dormivo-report: cannot write standard output: %s\n", std::strerror(error));
    return kReportCannotRead;
}

// Help and version go to the same output as the reports and fail the same way.
int finishOutput(std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && !std::ferror(out))
        return kReportOk;
    return cannotWrite(err, errno != 0 ? errno : EIO);
}

int noSuchNight(std::FILE* err, const ReportOptions& options, std::size_t nightCount) {
    std::fprintf(err, "dormivo-report: %s holds %zu night(s); there is no night %lld\n",
                 options.file.c_str(), nightCount, *options.night);
    return kReportUsageError;
}

int cannotRead(std::FILE* err, const ReportOptions& options) {
    std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                 std::strerror(errno));
    return kReportCannotRead;
}

// Standard input that is a pipe: one pass, as it comes.
int reportStream(const ReportOptions& options, RecordingReader& reader, std::FILE* out,
                 std::FILE* err) {
    if (options.night && *options.night < -1) {
        std::fputs("dormivo-report: a night counted from the end other than the last needs a "
                   "file, not a stream\n",
                   err);
        return kReportUsageError;
    }
    ReportRun run(options, out);
    std::size_t nightCount = 0;
    if (!run.runStream(reader, nightCount)) {
        run.discard();
        if (const int writeError = run.writeError())
            return cannotWrite(err, writeError);
        return cannotRead(err, options);
    }
    if (const int writeError = run.writeError())
        return cannotWrite(err, writeError);
    if (options.night && !chosenPosition(*options.night, nightCount)) {
        run.discard();
        return noSuchNight(err, options, nightCount);
    }
    if (const int writeError = run.finish())
        return cannotWrite(err, writeError);
    return kReportOk;
}

} // namespace

int runReport(const std::vector<std::string>& args, std::FILE* out, std::FILE* err,
              const PictureRun& pictures) {
    std::string error;
    const auto options = parseReportOptions(args, error);
    if (!options) {
        std::fprintf(err, "dormivo-report: %s\nTry 'dormivo-report --help' for more information.\n",
                     error.c_str());
        return kReportUsageError;
    }
    if (options->help) {
        std::fputs(kReportUsage, out);
        return finishOutput(out, err);
    }
    if (options->version) {
        std::fprintf(out, "dormivo-report %s\n", kVersion);
        return finishOutput(out, err);
    }
    // The picture's program checks and reads the input itself: standard
    // input must reach it untouched.
    if (options->picture()) {
        if (pictures)
            return pictures(*options);
        std::fputs("dormivo-report: this build draws no pictures\n", err);
        return kReportCannotRead;
    }
    if (options->events)
        return runEventsReport(*options, out, err);
    if (options->stats)
        return runStatsReport(*options, out, err);
    ReportInput input;
    if (!input.open(options->file, error)) {
        std::fprintf(err, "dormivo-report: %s\n", error.c_str());
        return kReportCannotRead;
    }
    RecordingReader reader;
    if (!reader.openDescriptor(input.descriptor())) {
        std::fprintf(err, "dormivo-report: cannot open %s: %s\n", options->file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    if (reader.isStream())
        return reportStream(*options, reader, out, err);

    // A file is read through its night index; standard input is no file an
    // index could be kept for.
    IndexOptions indexOptions;
    indexOptions.useCache = !options->noCache && options->file != "-";
    RecordingIndex index(indexOptions);
    // Figures over the default ranges come from the index, worked out while
    // the file is read when it has none.
    const bool figuresWanted = !options->list && !options->detail && !options->rangeStart &&
                               !(options->format == ReportFormat::Csv && options->night);
    if (!(figuresWanted ? index.open(input.readerPath(), {}) : index.open(input.readerPath())))
        return cannotRead(err, *options);
    const std::size_t nightCount = index.nights().size();
    std::vector<std::size_t> wanted;
    if (options->night) {
        const auto position = chosenPosition(*options->night, nightCount);
        if (!position)
            return noSuchNight(err, *options, nightCount);
        wanted.push_back(*position);
    } else {
        for (std::size_t i = 0; i < nightCount; ++i)
            wanted.push_back(i);
    }
    ReportRun run(*options, out);
    if (!run.run(index, input.readerPath(), wanted)) {
        run.discard();
        if (const int writeError = run.writeError())
            return cannotWrite(err, writeError);
        return cannotRead(err, *options);
    }
    if (const int writeError = run.finish())
        return cannotWrite(err, writeError);
    return kReportOk;
}

} // namespace dormivo
