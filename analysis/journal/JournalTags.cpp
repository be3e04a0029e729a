/*
 * Builds the tags that the statistics group a recording's nights by. Each label, taken in file
 * order, becomes the journal's NightKey by counting the earlier nights with the same label, which
 * is the same rule nightKey follows. The tags that at least one of these nights uses are then
 * listed with the built-in tags first, in their fixed order, and the sleeper's own tags after them
 * in the order they were first written, each paired with its display name.
 */
#include "analysis/journal/JournalTags.h"

#include "analysis/journal/NightJournal.h"
#include "analysis/journal/TagNames.h"

#include <QSet>

#include <map>

namespace dormivo {

NightTags journalNightTags(const NightJournal& journal, const std::vector<std::string>& labels,
                           const StringTable& strings) {
    NightTags tags;
    QSet<QString> used;
    std::map<std::string, int> seen; // nights of each label so far
    for (const std::string& label : labels) {
        // The post-increment numbers repeated labels from zero: labels A, B, A give the keys A/0,
        // B/0 and A/1.
        const QStringList own = journal.tags(NightKey{label, seen[label]++});
        std::vector<std::string> night;
        for (const QString& tag : own) {
            night.push_back(tag.toStdString());
            used.insert(tag);
        }
        tags.ofNight.push_back(std::move(night));
    }
    QStringList inUse;
    // A tag the journal offers but none of these nights carries is left out of inUse and names.
    for (const QString& tag : NightJournal::builtinTags() + journal.ownTags()) {
        if (used.contains(tag))
            inUse << tag;
    }
    for (const QString& tag : inUse) {
        tags.inUse.push_back(tag.toStdString());
        tags.names.push_back(tagName(strings, tag).toStdString());
    }
    return tags;
}

} // namespace dormivo
