#include "app/ExportCommands.h"

#include "analysis/NightsCsv.h"
#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "ui/PageMessages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>

namespace dormivo {

ExportCommands::ExportCommands(const StringTable& strings, PageMessages& messages, QWidget* window,
                               std::function<QString()> recordingPath)
    : QObject(window), strings_(strings), messages_(messages), window_(window),
      recordingPath_(std::move(recordingPath)),
      chooseFile_([this](const QString& suggested, const QString& filter) {
          return QFileDialog::getSaveFileName(window_, QString(), suggested, filter);
      }) {}

// Beside the recording, under its name.
QString ExportCommands::suggestedPath(const char* extension) const {
    const QFileInfo recording(recordingPath_());
    return recording.dir().filePath(recording.completeBaseName() + QLatin1Char('.') +
                                    QLatin1String(extension));
}

void ExportCommands::cannotWrite(const QString& path, const QString& reason) {
    messages_.show(window_,
                   strings_.load(text::kExportFailed).arg(QDir::toNativeSeparators(path), reason),
                   QString::fromLatin1(fixed::kAnalysisCaption), MessageIcon::Warning);
}

void ExportCommands::exportCsv() {
    const QString path = chooseFile_(suggestedPath("csv"), strings_.load(text::kCsvFilter));
    if (path.isEmpty())
        return;
    std::string csv;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = nightsCsv(QFile::encodeName(recordingPath_()).toStdString(), csv);
    QApplication::restoreOverrideCursor();
    if (!read) {
        cannotWrite(path, QString::fromLatin1(fixed::kNoFileData));
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !file.commit()) {
        cannotWrite(path, file.errorString());
        return;
    }
    emit written(strings_.load(text::kExportWritten).arg(QDir::toNativeSeparators(path)));
}

} // namespace dormivo
