#pragma once

#include <QString>
#include <QStringList>

namespace dormivo {

class StringTable;

// A tag as the sleeper reads it: a built-in one in the language shown, their
// own as they wrote it.
QString tagName(const StringTable& strings, const QString& tag);
QStringList tagNames(const StringTable& strings, const QStringList& tags);

} // namespace dormivo
