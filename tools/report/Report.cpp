#include "tools/report/Report.h"

#include "analysis/NightSummary.h"
#include "analysis/ParallelNights.h"
#include "analysis/RecordingIndex.h"
#include "platform/Version.h"
#include "tools/report/ReportFormatter.h"
#include "tools/report/ReportInput.h"
#include "tools/report/ReportOptions.h"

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

    // False when the file could not be read through.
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
                return true;
            });
        }
        return readNightsInParallel(
            path, nights, wanted, nightReadingThreads(),
            [&](std::size_t position, const ParsedNight& parsed) {
                formatter_->night(text_,
                                  summarizeNight(position, nights[position],
                                                 nightFigures(parsed, givenRange()), &parsed));
                flushIfFull();
                return true;
            });
    }

    void finish() {
        formatter_->end(text_);
        flush();
    }

    // What was gathered is dropped when the run ends in an error.
    void discard() { text_.clear(); }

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
        std::fwrite(text_.data(), 1, text_.size(), out_);
        text_.clear();
    }

    const ReportOptions& options_;
    std::FILE* out_;
    std::unique_ptr<ReportFormatter> formatter_;
    std::string text_;
};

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
        return kReportOk;
    }
    if (options->version) {
        std::fprintf(out, "dormivo-report %s\n", kVersion);
        return kReportOk;
    }
    // The picture's program checks and reads the input itself: standard
    // input must reach it untouched.
    if (options->picture()) {
        if (pictures)
            return pictures(*options);
        std::fputs("dormivo-report: this build draws no pictures\n", err);
        return kReportCannotRead;
    }
    ReportInput input;
    if (!input.open(options->file, error)) {
        std::fprintf(err, "dormivo-report: %s\n", error.c_str());
        return kReportCannotRead;
    }
    // Standard input is no file an index could be kept for.
    IndexOptions indexOptions;
    indexOptions.useCache = !options->noCache && options->file != "-";
    RecordingIndex index(indexOptions);
    // Figures over the default ranges come from the index, worked out while
    // the file is read when it has none.
    const bool figuresWanted = !options->list && !options->detail && !options->rangeStart &&
                               !(options->format == ReportFormat::Csv && options->night);
    if (!(figuresWanted ? index.open(input.readerPath(), {}) : index.open(input.readerPath()))) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options->file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    const std::size_t nightCount = index.nights().size();
    std::vector<std::size_t> wanted;
    if (options->night) {
        const auto position = chosenPosition(*options->night, nightCount);
        if (!position) {
            std::fprintf(err, "dormivo-report: %s holds %zu night(s); there is no night %lld\n",
                         options->file.c_str(), nightCount, *options->night);
            return kReportUsageError;
        }
        wanted.push_back(*position);
    } else {
        for (std::size_t i = 0; i < nightCount; ++i)
            wanted.push_back(i);
    }
    ReportRun run(*options, out);
    if (!run.run(index, input.readerPath(), wanted)) {
        run.discard();
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options->file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    run.finish();
    return kReportOk;
}

} // namespace dormivo
