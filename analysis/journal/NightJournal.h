#pragma once

#include "analysis/journal/NightKey.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace dormivo {

// What the sleeper noted of one night: tags, built in or their own, and a note.
struct JournalEntry {
    QStringList tags;
    QString note;

    bool isEmpty() const { return tags.isEmpty() && note.isEmpty(); }
    bool operator==(const JournalEntry&) const = default;
};

// The journal of one recording: an entry for each night the sleeper wrote
// about. It keeps whatever else its file holds (keys of a later version, an
// entry it cannot read) and writes it back unchanged.
class NightJournal {
public:
    // The tags every journal offers, stored by these names whatever language
    // the program shows them in.
    static const QStringList& builtinTags();

    // Reads a journal's file; false with the reason when it holds no journal.
    bool read(const QByteArray& json, QString* error);
    QByteArray toJson() const;

    bool hasEntry(const NightKey& night) const;
    // The night's entry; empty when it has none.
    JournalEntry entry(const NightKey& night) const;
    QStringList tags(const NightKey& night) const { return entry(night).tags; }
    // The nights tagged with `tag`, in the journal's order.
    std::vector<NightKey> nightsWithTag(const QString& tag) const;
    // The sleeper's own tags in use, in the order they were first written.
    QStringList ownTags() const;

    // An empty entry removes the night's entry, unless the journal holds more
    // of that night than it reads.
    void setEntry(const NightKey& night, const JournalEntry& entry);

private:
    void index();

    QJsonObject root_;
    QJsonArray nights_;
    std::map<NightKey, qsizetype> positions_; // a night's place in nights_
};

} // namespace dormivo
