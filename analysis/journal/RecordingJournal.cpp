/*
 * Holds one Kept record for the recording being shown: its journal, the reason it could not be
 * read, whether changes are unwritten, and which nights changed. Unwritten records of other
 * recordings are parked in waiting_ under their path. open brings a parked record back instead of
 * reading the disk again, so its pending changes are kept. setEntry applies a change in memory
 * first and then writes it, rereading an unreadable file through lookAgain beforehand.
 */
#include "analysis/journal/RecordingJournal.h"

#include "analysis/journal/JournalFile.h"

namespace dormivo {

void RecordingJournal::open(const QString& recordingPath) {
    // The record is parked under the path of the recording that was open until now, before
    // recording_ is replaced.
    if (current_.unwritten)
        waiting_[recording_] = std::move(current_);
    recording_ = recordingPath;
    current_ = Kept();
    if (const auto waiting = waiting_.find(recording_); waiting != waiting_.end()) {
        current_ = std::move(waiting->second);
        waiting_.erase(waiting);
        return;
    }
    // Only an unreadable journal leaves a reason.
    if (!recording_.isEmpty())
        readJournal(path(), current_.journal, &current_.unreadable);
}

QString RecordingJournal::path() const {
    return recording_.isEmpty() ? QString() : journalPath(recording_);
}

// When the file on disk reads, only the nights changed here are replayed onto the fresh copy, so
// whatever the file holds for other nights is kept. When the file is gone, the in-memory journal
// already holds every change and is written as it is.
bool RecordingJournal::lookAgain() {
    NightJournal onDisk;
    QString unreadable;
    switch (readJournal(path(), onDisk, &unreadable)) {
    case JournalRead::Unreadable:
        current_.unreadable = unreadable;
        return false;
    case JournalRead::Read:
        for (const NightKey& night : current_.changed)
            onDisk.setEntry(night, current_.journal.entry(night));
        current_.journal = std::move(onDisk);
        break;
    case JournalRead::Missing:
        break;
    }
    current_.unreadable.clear();
    return true;
}

bool RecordingJournal::setEntry(const NightKey& night, const JournalEntry& entry, QString* error) {
    current_.journal.setEntry(night, entry);
    current_.unwritten = true;
    current_.changed.insert(night);
    QString fault;
    if (recording_.isEmpty()) {
        fault = QStringLiteral("no recording is open");
    } else if (!current_.unreadable.isEmpty() && !lookAgain()) {
        fault = QStringLiteral("the journal there cannot be read (%1), so it is not written over")
                    .arg(current_.unreadable);
    } else if (writeJournal(path(), current_.journal, &fault)) {
        current_.unwritten = false;
        current_.changed.clear();
    }
    if (error)
        *error = fault;
    // The result is true only after a successful write, and in that case `fault`, and so `error`,
    // is empty.
    return !current_.unwritten;
}

} // namespace dormivo
