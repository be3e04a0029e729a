#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace dormivo {

// The File menu keeps the last four recordings opened.
inline constexpr int kRecentFiles = 4;

// The list after `path` was opened: it heads the list, once, and the oldest
// beyond four drop off. Paths are compared as the files they name.
QStringList withOpened(const QStringList& recent, const QString& path);

// The listed recordings that still exist, and those no longer found.
struct RecentCheck {
    QStringList kept;
    QStringList gone;
};
RecentCheck checkRecent(const QStringList& recent,
                        const std::function<bool(const QString&)>& exists);

// A path as the menu shows it: the home folder as "~", and folders from the
// middle left out ("...") until it fits `room` characters; the file's name
// and the first folder always stay.
QString shortenedPath(const QString& path, const QString& home, int room = 40);

// The menu entry of the recent file at `index` (from 0): numbered from 1,
// the number its key.
QString recentFileLabel(int index, const QString& path, const QString& home);

} // namespace dormivo
