/*
 * Keeps a recording's journal as JSON. root_ holds every top-level key except the nights, nights_
 * holds the raw night objects in file order, and positions_ maps each readable NightKey to its
 * index in nights_. Both read and setEntry change nights_ and then call index(), so lookups stay
 * in step with the array. toJson joins the kept keys, the format, the version and the nights back
 * together, which carries unknown keys, and nights whose key cannot be read, through unchanged.
 */
#include "analysis/journal/NightJournal.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <optional>

namespace dormivo {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kFormat = QStringLiteral("dormivo-journal");
const QString kVersionKey = QStringLiteral("version");
const QString kNightsKey = QStringLiteral("nights");
const QString kLabelKey = QStringLiteral("label");
const QString kOccurrenceKey = QStringLiteral("occurrence");
const QString kTagsKey = QStringLiteral("tags");
const QString kNoteKey = QStringLiteral("note");

std::optional<NightKey> keyOf(const QJsonValue& value) {
    const QJsonObject night = value.toObject();
    const QJsonValue label = night.value(kLabelKey);
    if (!value.isObject() || !label.isString())
        return std::nullopt;
    const QJsonValue occurrence = night.value(kOccurrenceKey);
    const double n = occurrence.isUndefined() ? 0 : occurrence.toDouble(-1);
    if (n < 0 || n != std::floor(n) || n > 1e6)
        return std::nullopt;
    return NightKey{label.toString().toLatin1().toStdString(), static_cast<int>(n)};
}

// Tags that are not strings are skipped, and a missing note reads as an empty string.
JournalEntry entryOf(const QJsonObject& night) {
    JournalEntry entry;
    for (const QJsonValue& tag : night.value(kTagsKey).toArray()) {
        if (tag.isString())
            entry.tags << tag.toString();
    }
    entry.note = night.value(kNoteKey).toString();
    return entry;
}

// Tags as the editor hands them in: each once, without blanks around it.
QStringList cleanTags(const QStringList& tags) {
    QStringList clean;
    for (const QString& tag : tags) {
        const QString trimmed = tag.trimmed();
        // For example, {" stress", "stress", ""} becomes {"stress"}.
        if (!trimmed.isEmpty() && !clean.contains(trimmed))
            clean << trimmed;
    }
    return clean;
}

} // namespace

// Position in this list matters: tagName indexes kBuiltinTagNames by it, and journalNightTags
// lists the built-in tags in this order.
const QStringList& NightJournal::builtinTags() {
    static const QStringList tags{QStringLiteral("alcohol"),
                                  QStringLiteral("late meal"),
                                  QStringLiteral("congestion"),
                                  QStringLiteral("medication"),
                                  QStringLiteral("exercise"),
                                  QStringLiteral("stress"),
                                  QStringLiteral("other position aids")};
    return tags;
}

// When there is a fault, nothing is assigned, so the journal keeps what it held before the call.
bool NightJournal::read(const QByteArray& json, QString* error) {
    QJsonParseError parse{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    const QJsonObject root = document.object();
    QString fault;
    if (parse.error != QJsonParseError::NoError)
        fault = parse.errorString();
    else if (!document.isObject())
        fault = QStringLiteral("it holds no JSON object");
    else if (root.contains(kFormatKey) && root.value(kFormatKey) != kFormat)
        fault = QStringLiteral("it is not a Dormivo journal");
    else if (root.contains(kNightsKey) && !root.value(kNightsKey).isArray())
        fault = QStringLiteral("its nights are no list");
    if (!fault.isEmpty()) {
        if (error)
            *error = fault;
        return false;
    }
    nights_ = root.value(kNightsKey).toArray();
    root_ = root;
    // The nights are taken out of root_ so that toJson can insert the current nights_ in their
    // place.
    root_.remove(kNightsKey);
    index();
    return true;
}

QByteArray NightJournal::toJson() const {
    QJsonObject root = root_;
    // The format is always written. A version the file already had is kept, and otherwise 1 is
    // written.
    root.insert(kFormatKey, kFormat);
    if (!root.contains(kVersionKey))
        root.insert(kVersionKey, 1);
    root.insert(kNightsKey, nights_);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void NightJournal::index() {
    positions_.clear();
    // emplace does not overwrite, so when two nights share a key the first one wins; the later
    // ones stay in nights_ and are written back, but entry cannot reach them.
    for (qsizetype i = 0; i < nights_.size(); ++i) {
        if (const auto key = keyOf(nights_.at(i)))
            positions_.emplace(*key, i);
    }
}

bool NightJournal::hasEntry(const NightKey& night) const {
    return positions_.contains(night);
}

JournalEntry NightJournal::entry(const NightKey& night) const {
    const auto at = positions_.find(night);
    return at == positions_.end() ? JournalEntry{} : entryOf(nights_.at(at->second).toObject());
}

std::vector<NightKey> NightJournal::nightsWithTag(const QString& tag) const {
    std::vector<std::pair<qsizetype, NightKey>> tagged;
    // positions_ iterates in key order, so sorting by position brings the nights back into file
    // order.
    for (const auto& [key, position] : positions_) {
        if (entryOf(nights_.at(position).toObject()).tags.contains(tag))
            tagged.emplace_back(position, key);
    }
    std::sort(tagged.begin(), tagged.end());
    std::vector<NightKey> nights;
    for (auto& [position, key] : tagged)
        nights.push_back(std::move(key));
    return nights;
}

QStringList NightJournal::ownTags() const {
    std::vector<qsizetype> positions;
    for (const auto& [key, position] : positions_)
        positions.push_back(position);
    // Sorting positions makes "first written" mean the earliest night in the file that carries the
    // tag.
    std::sort(positions.begin(), positions.end());
    QStringList own;
    for (qsizetype position : positions) {
        for (const QString& tag : entryOf(nights_.at(position).toObject()).tags) {
            if (!builtinTags().contains(tag) && !own.contains(tag))
                own << tag;
        }
    }
    return own;
}

void NightJournal::setEntry(const NightKey& night, const JournalEntry& entry) {
    const QStringList tags = cleanTags(entry.tags);
    const auto at = positions_.find(night);
    // An existing night object is updated in place, so any keys it has beyond label, occurrence,
    // tags and note survive the edit.
    QJsonObject stored = at == positions_.end() ? QJsonObject() : nights_.at(at->second).toObject();
    stored.insert(kLabelKey, QString::fromLatin1(night.label));
    stored.insert(kOccurrenceKey, night.occurrence);
    // Tags and note are removed before being re-added, so that emptying either of them drops its
    // key instead of storing an empty value.
    stored.remove(kTagsKey);
    stored.remove(kNoteKey);
    if (!tags.isEmpty())
        stored.insert(kTagsKey, QJsonArray::fromStringList(tags));
    if (!entry.note.isEmpty())
        stored.insert(kNoteKey, entry.note);
    // Only the label and the occurrence left: nothing to keep of this night.
    const bool empty = stored.size() == 2;
    if (at == positions_.end()) {
        if (!empty)
            nights_.append(stored);
    } else if (empty) {
        // removeAt shifts every later night down by one, so the index() below is needed to keep
        // positions_ correct.
        nights_.removeAt(at->second);
    } else {
        nights_.replace(at->second, stored);
    }
    index();
}

} // namespace dormivo
