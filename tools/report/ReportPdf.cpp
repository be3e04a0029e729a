/*
 * Writes the period report as a PDF for the report tool. It reads the recording's nights and
 * journal into a PeriodReport and narrows it to the period of --from and --to. It optionally opens
 * the nights' own pages, then draws everything into an in-memory buffer first. Only when drawing
 * succeeds is the buffer saved whole through a QSaveFile, and every failure cancels that file so
 * the target is left as it was.
 */
#include "tools/report/ReportPdf.h"

#include "analysis/report/NightPages.h"
#include "analysis/report/PeriodReport.h"
#include "analysis/report/ReportPages.h"
#include "platform/SaveWhole.h"
#include "platform/StringTable.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/StatsReport.h"

#include <QBuffer>
#include <QFile>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace dormivo {

namespace {

// The screen the nights' pages are printed from, as --page prints by default.
constexpr QSize kNightPageScreen{1366, 768};

// Reports a read failure with errno's text and returns the read-failure exit code.
int cannotRead(const ReportOptions& options, std::FILE* err) {
    std::fprintf(err, "dormivo-report: cannot read %s: %s\n", options.file.c_str(),
                 std::strerror(errno));
    return kReportCannotRead;
}

} // namespace

int writeReportPdf(const ReportOptions& options, std::FILE* err) {
    // Refused before anything is read, because the report and the night pages read the file's
    // nights more than once.
    if (options.file == "-") {
        std::fputs("dormivo-report: --report reads its nights more than once and needs a file, "
                   "not standard input\n",
                   err);
        return kReportUsageError;
    }
    const StringTable english;
    IndexOptions indexOptions;
    indexOptions.useCache = !options.noCache;
    PeriodReport report;
    if (!readPeriodReport(QFile::decodeName(QByteArray::fromStdString(options.file)), english,
                          indexOptions, report))
        return cannotRead(options, err);
    if (!report.journalError.isEmpty())
        std::fprintf(
            err, "dormivo-report: the journal of %s cannot be read (%s); its tags are left out\n",
            options.file.c_str(), report.journalError.toUtf8().constData());
    // Without --from and --to, chosenPeriod gives nothing and a default Period is chosen.
    choosePeriod(report, chosenPeriod(options, report.nights).value_or(Period{}));
    report.printed = QDateTime::currentDateTime();
    NightPages nightPages(english, kNightPageScreen, indexOptions);
    if (options.nightPages && !nightPages.open(options.file))
        return cannotRead(options, err);

    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(options.reportPath)));
    QBuffer printed;
    // The PDF is drawn into memory, so a drawing that fails leaves no partial file.
    printed.open(QIODevice::WriteOnly);
    ReportOutcome outcome = ReportOutcome::Failed;
    if (openWhole(file)) {
        QPdfWriter pdf(&printed);
        const ReportWriting writing{
            QPageSize(options.paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4),
            options.nightPages ? &nightPages : nullptr,
            {}};
        outcome = writePeriodReport(pdf, report, english, writing);
    }
    // A night that cannot be read during drawing counts as a read failure, not a write failure,
    // and is reported with errno.
    if (outcome == ReportOutcome::NightUnreadable) {
        file.cancelWriting();
        return cannotRead(options, err);
    }
    if (outcome != ReportOutcome::Written || !saveWhole(file, printed.data())) {
        std::fprintf(err, "dormivo-report: cannot write %s: %s\n", options.reportPath.c_str(),
                     qPrintable(file.errorString()));
        file.cancelWriting();
        return kReportCannotRead;
    }
    return kReportOk;
}

} // namespace dormivo
