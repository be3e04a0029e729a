#pragma once

#include "analysis/journal/NightJournal.h"

#include <QString>

#include <map>
#include <set>

namespace dormivo {

// The journal of the recording the analysis screen shows, as the sleeper
// edits it. Every change is written at once; one that cannot be written stays
// in memory, also while another recording is shown, and goes along with the
// next write. A journal on disk that cannot be read is never written over:
// each write looks at it again, and once it can be read (or is gone) the
// waiting changes are written into it.
class RecordingJournal {
public:
    // The journal of a recording: read afresh, unless changes to it wait to
    // be written. An empty path: no recording, nothing to write to.
    void open(const QString& recordingPath);

    const NightJournal& journal() const { return current_.journal; }
    // Where the journal is written; empty with no recording.
    QString path() const;
    bool unwritten() const { return current_.unwritten; }

    // Takes the night's entry in and writes the journal. False with the
    // reason when it could not be written; the entry is kept all the same.
    bool setEntry(const NightKey& night, const JournalEntry& entry, QString* error);

private:
    struct Kept {
        NightJournal journal;
        QString unreadable; // why the journal on disk could not be read
        bool unwritten = false;
        std::set<NightKey> changed; // the nights changed since the last write
    };

    // Looks again at a journal that could not be read; true when it can be
    // written now.
    bool lookAgain();

    QString recording_;
    Kept current_;
    std::map<QString, Kept> waiting_; // other recordings' unwritten journals
};

} // namespace dormivo
