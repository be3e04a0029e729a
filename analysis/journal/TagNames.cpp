/*
 * Turns a stored tag into the text shown for it. A built-in tag's position in builtinTags picks
 * its entry in kBuiltinTagNames, and any other tag is shown exactly as written.
 */
#include "analysis/journal/TagNames.h"

#include "analysis/journal/NightJournal.h"
#include "platform/StringTable.h"

#include <iterator>

namespace dormivo {

// Ties the length of the name table to the seven built-in tags, so the lookup in tagName stays in
// range.
static_assert(std::size(text::kBuiltinTagNames) == 7, "a name for each built-in tag");

QString tagName(const StringTable& strings, const QString& tag) {
    const qsizetype builtin = NightJournal::builtinTags().indexOf(tag);
    return builtin < 0 ? tag : strings.load(text::kBuiltinTagNames[builtin]);
}

QStringList tagNames(const StringTable& strings, const QStringList& tags) {
    QStringList names;
    for (const QString& tag : tags)
        names << tagName(strings, tag);
    return names;
}

} // namespace dormivo
