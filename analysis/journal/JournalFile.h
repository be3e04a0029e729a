#pragma once

#include <QString>

namespace dormivo {

class NightJournal;

// A recording's journal lies beside it, so that it travels with the
// recording: "night.gnf" keeps its journal in "night.gnf.journal".
QString journalPath(const QString& recordingPath);

enum class JournalRead {
    Read,
    Missing,    // no journal yet: an empty one
    Unreadable, // there is one, but it cannot be read or holds no journal
};

// Reads the journal at `path` into `out`; `error` says why one is unreadable.
JournalRead readJournal(const QString& path, NightJournal& out, QString* error);

// Writes the journal whole or not at all: a crash or a full disk leaves the
// journal as it was. False with the reason when it cannot be written.
bool writeJournal(const QString& path, const NightJournal& journal, QString* error);

} // namespace dormivo
