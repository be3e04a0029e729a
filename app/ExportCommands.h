#pragma once

#include "app/ReportDialog.h"

#include <QObject>
#include <QPageSize>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace dormivo {

class PageMessages;
class StringTable;

// File > Export CSV... and File > Export report...: where to write is asked
// for, the file is written whole or not at all, and the status bar tells
// where it went; a file that cannot be written is named with the reason.
class ExportCommands : public QObject {
    Q_OBJECT
public:
    // Asks where to write: a suggested path and the file dialog's filter in,
    // the chosen path out (empty: cancelled).
    using FileChooser = std::function<QString(const QString& suggested, const QString& filter)>;
    // Asks for the report's period and pages, the recording's first and last
    // date in; nothing: cancelled.
    using ReportChooser = std::function<std::optional<ReportChoice>(const PeriodDays& recording)>;

    // `paper`: the paper Print Setup chose.
    ExportCommands(const StringTable& strings, PageMessages& messages, QWidget* window,
                   std::function<QString()> recordingPath, std::function<QPageSize()> paper);

    // The dialogs are replaced (the tests answer them themselves).
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    void setReportChooser(ReportChooser chooser) { chooseReport_ = std::move(chooser); }

    // The table of the recording's nights, with the columns of
    // dormivo-report --format csv.
    void exportCsv();
    // The report of a period as PDF, as dormivo-report --report writes it,
    // on the paper of Print Setup; each night's page is printed as Print
    // prints it from this screen. A progress dialog can stop it.
    void exportReport();

signals:
    // A file was written; its path for the status bar.
    void written(const QString& note);

private:
    QString suggestedPath(const char* extension) const;
    void cannotWrite(const QString& path, const QString& reason);
    void cannotRead();

    const StringTable& strings_;
    PageMessages& messages_;
    QWidget* window_;
    std::function<QString()> recordingPath_;
    std::function<QPageSize()> paper_;
    FileChooser chooseFile_;
    ReportChooser chooseReport_;
};

} // namespace dormivo
