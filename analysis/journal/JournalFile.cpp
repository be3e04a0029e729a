/*
 * Finds, reads and writes the journal file that sits beside a recording. readJournal first empties
 * `out`, so every outcome other than Read leaves an empty journal, and it tells apart a journal
 * that is not there from one that exists but cannot be opened or parsed. writeJournal sends the
 * JSON through a QSaveFile using openWhole and saveWhole, and reports the file's error string when
 * either of them fails.
 */
#include "analysis/journal/JournalFile.h"

#include "analysis/journal/NightJournal.h"
#include "platform/SaveWhole.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace dormivo {

QString journalPath(const QString& recordingPath) {
    return recordingPath + QStringLiteral(".journal");
}

JournalRead readJournal(const QString& path, NightJournal& out, QString* error) {
    out = NightJournal();
    const QFileInfo info(path);
    // A dangling symbolic link does not exist but is still a link, so it counts as Unreadable with
    // "it is not a file" rather than as Missing.
    if (!info.exists() && !info.isSymLink())
        return JournalRead::Missing;
    QFile file(path);
    QString fault;
    if (!info.isFile())
        fault = QStringLiteral("it is not a file");
    else if (!file.open(QIODevice::ReadOnly))
        fault = file.errorString();
    else if (NightJournal read; read.read(file.readAll(), &fault))
        out = std::move(read);
    if (fault.isEmpty())
        return JournalRead::Read;
    if (error)
        *error = fault;
    return JournalRead::Unreadable;
}

bool writeJournal(const QString& path, const NightJournal& journal, QString* error) {
    QSaveFile file(path);
    const QByteArray json = journal.toJson();
    if (openWhole(file) && saveWhole(file, json))
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace dormivo
