/*
 * Keeps the File menu's list of recent recordings and turns its paths into menu text. withOpened
 * puts the opened path at the head in absolute, cleaned form and drops earlier entries that name
 * the same file. checkRecent splits a list with the caller's existence test. shortenedPath and
 * recentFileLabel only format text, and nothing here holds state.
 */
#include "app/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

namespace dormivo {

namespace {

// Two spellings of one file, such as "a/../b.gnf" and "b.gnf" seen from the same folder, give the
// same string here; links are not followed.
QString sameFile(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

const QString kLeftOut = QStringLiteral("...");

} // namespace

QStringList withOpened(const QStringList& recent, const QString& path) {
    const QString opened = sameFile(path);
    QStringList list{opened};
    for (const QString& earlier : recent) {
        // The size is checked before adding, so the result holds at most kRecentFiles paths: the
        // opened one and up to three earlier ones.
        if (list.size() == kRecentFiles)
            break;
        if (sameFile(earlier) != opened)
            list << earlier;
    }
    return list;
}

RecentCheck checkRecent(const QStringList& recent,
                        const std::function<bool(const QString&)>& exists) {
    RecentCheck check;
    for (const QString& path : recent)
        (exists(path) ? check.kept : check.gone) << path;
    return check;
}

QString shortenedPath(const QString& path, const QString& home, int room) {
    QString shown = QDir::toNativeSeparators(path);
    const QString homeFolder = QDir::toNativeSeparators(home) + QDir::separator();
    if (!home.isEmpty() && shown.startsWith(homeFolder))
        shown = QStringLiteral("~") + QDir::separator() + shown.mid(homeFolder.size());
    if (shown.size() <= room)
        return shown;
    // The first part (a root's empty part, "~" or a relative path's first
    // folder) and the file's name stay; folders go from the second part on.
    QStringList parts = shown.split(QDir::separator());
    // "/home/a/b/c.gnf" splits into "", "home", "a", "b", "c.gnf", so keep is 2. Removing "a"
    // gives "/home/.../b/c.gnf", and removing "b" next gives "/home/.../c.gnf".
    const int keep = parts.size() > 2 && parts[0].isEmpty() ? 2 : 1;
    while (parts.size() > keep + 1) {
        parts.removeAt(keep);
        const QStringList candidate = QStringList(parts.mid(0, keep))
                                      << kLeftOut << parts.mid(keep);
        const QString joined = candidate.join(QDir::separator());
        // Once only the kept parts and the name are left, this shortest form is returned even if
        // it is still longer than room.
        if (joined.size() <= room || parts.size() == keep + 1)
            return joined;
    }
    // Reached only when there is no middle folder to drop, as with "~/x.gnf".
    return shown;
}

QString recentFileLabel(int index, const QString& path, const QString& home) {
    // A literal ampersand in a path must not become a mnemonic.
    QString shown = shortenedPath(path, home);
    shown.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(QString::number(index + 1), shown);
}

} // namespace dormivo
