/*
 * Produces the report tool's statistics of every night. runStatsReport opens the input and
 * attaches a RecordingReader to its descriptor. It then collects each night's date and figures,
 * either by reading a stream once or through the night index reopened by readerPath. Next it
 * builds the table for the standard periods plus any --from/--to range, adding the journal's tags
 * when the recording is a named file. Finally it renders the chosen format into one string and
 * writes it to out in one piece.
 */
#include "tools/report/StatsReport.h"

#include "analysis/RecordingIndex.h"
#include "analysis/RecordingReader.h"
#include "analysis/StatisticsTable.h"
#include "analysis/journal/JournalFile.h"
#include "analysis/journal/JournalTags.h"
#include "analysis/journal/NightJournal.h"
#include "platform/StringTable.h"
#include "tools/report/Report.h"
#include "tools/report/ReportInput.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/StatsFormats.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace dormivo {

namespace {

// Nights and labels are parallel: entry i of each comes from the same add call.
struct RecordingNights {
    std::vector<DatedNight> nights;
    std::vector<std::string> labels;

    void add(std::size_t index, const std::string& label, NightFigures figures) {
        nights.push_back({index, nightDate(label), std::move(figures)});
        labels.push_back(label);
    }
};

// A file through its night index; a pipe once as it comes, every night read.
bool readNights(const ReportOptions& options, const ReportInput& input, RecordingReader& reader,
                RecordingNights& out) {
    // A stream is read once, with no index. The first callback accepts every night, and the second
    // takes its figures from the parsed night.
    if (reader.isStream()) {
        return reader.readNights(
            [](std::size_t) { return true; },
            [&](std::size_t index, const singlenight& night, const ParsedNight* parsed) {
                out.add(index, night.nightLabel, nightFigures(*parsed));
                return true;
            });
    }
    IndexOptions indexOptions;
    // A "-" that is a regular file still takes this path, but never uses or writes the cache.
    indexOptions.useCache = !options.noCache && options.file != "-";
    RecordingIndex index(indexOptions);
    if (!index.open(input.readerPath(), {}))
        return false;
    return index.allFigures([&](std::size_t position, const NightFigures& figures) {
        out.add(position, index.nights()[position].nightLabel, figures);
        return true;
    });
}

// The journal beside a recording named on the command line; standard input
// has none. One that cannot be read leaves the tags out, and says so.
NightTags journalTags(const ReportOptions& options, const std::vector<std::string>& labels,
                      const StringTable& english, std::FILE* err) {
    if (options.file == "-")
        return {};
    const QString path = journalPath(QFile::decodeName(QByteArray::fromStdString(options.file)));
    NightJournal journal;
    QString error;
    if (readJournal(path, journal, &error) == JournalRead::Unreadable) {
        std::fprintf(err,
                     "dormivo-report: the journal %s cannot be read (%s); nights are not "
                     "compared by its tags\n",
                     QFile::encodeName(path).constData(), error.toUtf8().constData());
        return {};
    }
    return journalNightTags(journal, labels, english);
}

// The chosen range: from the first night's date or to the last one's unless
// both ends are given.
std::optional<Period> chosenPeriod(const ReportOptions& options,
                                   const std::vector<DatedNight>& nights) {
    if (!options.from && !options.to)
        return std::nullopt;
    const PeriodDays all = periodDays(nights, Period{PeriodKind::All, {}, {}});
    // With only --from, to is the last night's date, or --from itself when there are no nights.
    // With only --to, set before every night, from is the first night's date and later than to, so
    // max makes the range that one day.
    const CivilDate from = options.from ? *options.from : all.first.value_or(*options.to);
    const CivilDate to = options.to ? *options.to : all.last.value_or(*options.from);
    return Period{PeriodKind::Chosen, from, std::max(from, to)};
}

} // namespace

int runStatsReport(const ReportOptions& options, std::FILE* out, std::FILE* err) {
    ReportInput input;
    std::string error;
    if (!input.open(options.file, error)) {
        std::fprintf(err, "dormivo-report: %s\n", error.c_str());
        return kReportCannotRead;
    }
    RecordingReader reader;
    RecordingNights recording;
    // Both reading failures share one message, with errno.
    if (!reader.openDescriptor(input.descriptor()) ||
        !readNights(options, input, reader, recording)) {
        std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                     std::strerror(errno));
        return kReportCannotRead;
    }
    const StringTable english;
    const TextLoader text = [&](TextId id) { return english.load(id).toStdString(); };
    const StatisticsTable table = statisticsTable(
        recording.nights, statisticsPeriods(chosenPeriod(options, recording.nights)),
        journalTags(options, recording.labels, english, err), text);
    std::string report;
    switch (options.format) {
    case ReportFormat::Text:
        writeStatsText(report, options.file, table);
        break;
    case ReportFormat::Json:
        writeStatsJson(report, options.file, recording.nights.size(), table);
        break;
    case ReportFormat::Csv:
        writeStatsCsv(report, table);
        break;
    }
    // A short write, a failed flush or the stream's error flag all count as failures. An errno of
    // 0 is shown as EIO, so the message always gives a reason.
    if (std::fwrite(report.data(), 1, report.size(), out) != report.size() ||
        std::fflush(out) != 0 || std::ferror(out)) {
        std::fprintf(err, "dormivo-report: cannot write standard output: %s\n",
                     std::strerror(errno != 0 ? errno : EIO));
        // Write failures use the same exit code as read failures.
        return kReportCannotRead;
    }
    return kReportOk;
}

} // namespace dormivo
