/*
 * Carries out the two export commands. Each gets the recording from recordingPath_ and a target
 * from chooseFile_; a report also asks for its period through chooseReport_. Output goes through
 * QSaveFile, so a failed or cancelled export leaves any existing file as it was. A success emits
 * written with the path. The default choosers open modal dialogs over window_, and the setters
 * replace them. Read failures and write failures show different warnings.
 */
#include "app/ExportCommands.h"

#include "analysis/NightsCsv.h"
#include "analysis/report/NightPages.h"
#include "analysis/report/PeriodReport.h"
#include "analysis/report/ReportPages.h"
#include "platform/FixedTexts.h"
#include "platform/SaveWhole.h"
#include "platform/StringTable.h"
#include "ui/PageMessages.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>

namespace dormivo {

ExportCommands::ExportCommands(const StringTable& strings, PageMessages& messages, QWidget* window,
                               std::function<QString()> recordingPath,
                               std::function<QPageSize()> paper)
    : QObject(window), strings_(strings), messages_(messages), window_(window),
      recordingPath_(std::move(recordingPath)), paper_(std::move(paper)),
      chooseFile_([this](const QString& suggested, const QString& filter) {
          return QFileDialog::getSaveFileName(window_, QString(), suggested, filter);
      }),
      chooseReport_([this](const PeriodDays& recording) -> std::optional<ReportChoice> {
          ReportDialog dialog(strings_, recording, window_);
          // A rejected dialog gives nullopt, which exportReport treats as a cancel.
          if (dialog.exec() != QDialog::Accepted)
              return std::nullopt;
          return dialog.choice();
      }) {}

// Beside the recording, under its name.
QString ExportCommands::suggestedPath(const char* extension) const {
    // completeBaseName drops only the last suffix: a recording a.b.dat in folder d suggests
    // d/a.b.csv.
    const QFileInfo recording(recordingPath_());
    return recording.dir().filePath(recording.completeBaseName() + QLatin1Char('.') +
                                    QLatin1String(extension));
}

void ExportCommands::cannotWrite(const QString& path, const QString& reason) {
    messages_.show(window_,
                   strings_.load(text::kExportFailed).arg(QDir::toNativeSeparators(path), reason),
                   QString::fromLatin1(fixed::kAnalysisCaption), MessageIcon::Warning);
}

void ExportCommands::cannotRead() {
    messages_.show(window_, QString::fromLatin1(fixed::kNoFileData),
                   QString::fromLatin1(fixed::kAnalysisCaption), MessageIcon::Warning);
}

void ExportCommands::exportCsv() {
    // The path is asked for before the recording is read, so a cancel costs no reading.
    const QString path = chooseFile_(suggestedPath("csv"), strings_.load(text::kCsvFilter));
    if (path.isEmpty())
        return;
    std::string csv;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = nightsCsv(QFile::encodeName(recordingPath_()).toStdString(), csv);
    // The wait cursor is restored before any warning appears.
    QApplication::restoreOverrideCursor();
    if (!read) {
        cannotRead();
        return;
    }
    QSaveFile file(path);
    // The reason comes from the QSaveFile's errorString, whether the open or the write failed.
    if (!openWhole(file) || !saveWhole(file, csv)) {
        cannotWrite(path, file.errorString());
        return;
    }
    emit written(strings_.load(text::kExportWritten).arg(QDir::toNativeSeparators(path)));
}

void ExportCommands::exportReport() {
    const QString recording = recordingPath_();
    PeriodReport report;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The whole recording is read first because the dialog needs its nights to offer a date range.
    const bool read = readPeriodReport(recording, strings_, {}, report);
    QApplication::restoreOverrideCursor();
    if (!read) {
        cannotRead();
        return;
    }
    const std::optional<ReportChoice> choice =
        chooseReport_(periodDays(report.nights, Period{PeriodKind::All, {}, {}}));
    if (!choice)
        return;
    const QString path = chooseFile_(suggestedPath("pdf"), strings_.load(text::kPdfFilter));
    if (path.isEmpty())
        return;
    // The report is cut down to the chosen days only after both dialogs have been answered.
    choosePeriod(report, Period{PeriodKind::Chosen, choice->from, choice->to});
    report.printed = QDateTime::currentDateTime();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Night pages are laid out for the primary screen's size, or 1366 by 768 when there is no
    // screen.
    NightPages nightPages(strings_, screen ? screen->geometry().size() : QSize(1366, 768));
    if (choice->nightPages && !nightPages.open(QFile::encodeName(recording).toStdString())) {
        cannotRead();
        return;
    }
    QProgressDialog progress(window_);
    progress.setObjectName(QStringLiteral("reportProgress"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setCancelButtonText(strings_.load(text::kOverviewCancel));
    const ReportWriting writing{
        paper_(), choice->nightPages ? &nightPages : nullptr, [&](int page, int pages) {
            progress.setMaximum(pages);
            progress.setLabelText(strings_.load(text::kExportProgress).arg(page));
            progress.setValue(page - 1);
            return !progress.wasCanceled();
        }};
    QSaveFile file(path);
    // The PDF is written to memory first and reaches the file through saveWhole only after a
    // successful write.
    QBuffer printed;
    printed.open(QIODevice::WriteOnly);
    ReportOutcome outcome = ReportOutcome::Failed;
    // If the file cannot be opened, outcome stays Failed and the write warning follows.
    if (openWhole(file)) {
        QPdfWriter pdf(&printed);
        outcome = writePeriodReport(pdf, report, strings_, writing);
    }
    progress.reset();
    if (outcome == ReportOutcome::Cancelled || outcome == ReportOutcome::NightUnreadable) {
        // cancelWriting discards the pending file, and a plain cancel shows no message.
        file.cancelWriting();
        if (outcome == ReportOutcome::NightUnreadable)
            cannotRead();
        return;
    }
    if (outcome != ReportOutcome::Written || !saveWhole(file, printed.data())) {
        cannotWrite(path, file.errorString());
        return;
    }
    emit written(strings_.load(text::kExportWritten).arg(QDir::toNativeSeparators(path)));
}

} // namespace dormivo
