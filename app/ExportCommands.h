#pragma once

#include <QObject>
#include <QString>

#include <functional>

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

    ExportCommands(const StringTable& strings, PageMessages& messages, QWidget* window,
                   std::function<QString()> recordingPath);

    // The save dialog is replaced (the tests answer it themselves).
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The table of the recording's nights, with the columns of
    // dormivo-report --format csv.
    void exportCsv();

signals:
    // A file was written; its path for the status bar.
    void written(const QString& note);

private:
    QString suggestedPath(const char* extension) const;
    void cannotWrite(const QString& path, const QString& reason);

    const StringTable& strings_;
    PageMessages& messages_;
    QWidget* window_;
    std::function<QString()> recordingPath_;
    FileChooser chooseFile_;
};

} // namespace dormivo
