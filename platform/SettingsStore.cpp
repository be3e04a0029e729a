/*
 * Keeps the program's per-user values in one owned QSettings. An unreadable store, a missing or
 * unconvertible value, or a path with control characters becomes the caller's default or is left
 * out. Setters write without checking readable(), and sync() has QSettings write pending changes
 * out.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

#include <algorithm>

namespace dormivo {

namespace {
const QString kFileName = QStringLiteral("Userdata/FileName");
const QString kLook = QStringLiteral("Workspace/ApplicationLook");
const QString kRecentFiles = QStringLiteral("Recent File List");
// No path we wrote holds a control character; a damaged store may.
bool damaged(const QString& path) {
    // Any code unit below 0x20, such as a tab, a newline or NUL, marks the path as damaged.
    return std::any_of(path.cbegin(), path.cend(), [](QChar c) { return c.unicode() < 0x20; });
}
} // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Dormivo"), QStringLiteral("Dormivo"))) {
}

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::readable() const {
    return settings_->status() == QSettings::NoError;
}

QString SettingsStore::fileName(const QString& defaultPath) const {
    if (!readable())
        return defaultPath;
    const QVariant v = settings_->value(kFileName);
    if (!v.isValid() || !v.canConvert<QString>())
        return defaultPath;
    // A damaged store can run a quoted value across lines.
    const QString path = v.toString();
    // An empty stored path also falls back, so the caller never gets "".
    return damaged(path) || path.isEmpty() ? defaultPath : path;
}

void SettingsStore::setFileName(const QString& path) {
    settings_->setValue(kFileName, path);
}

int SettingsStore::applicationLook() const {
    if (!readable())
        return kDefaultApplicationLook;
    bool ok = false;
    // toInt fails on a stored non-number such as "abc", which then gives 210 rather than 0.
    const int look = settings_->value(kLook, kDefaultApplicationLook).toInt(&ok);
    return ok ? look : kDefaultApplicationLook;
}

void SettingsStore::setApplicationLook(int look) {
    settings_->setValue(kLook, look);
}

QStringList SettingsStore::recentFiles() const {
    QStringList paths;
    if (!readable())
        return paths;
    settings_->beginGroup(kRecentFiles);
    // Reads File1, File2 and on until the first missing key, so a gap ends the list: with File1
    // and File3 stored, only File1 is read. Empty or damaged entries are skipped without ending
    // it.
    for (int i = 1;; ++i) {
        const QVariant v = settings_->value(QStringLiteral("File%1").arg(i));
        if (!v.isValid())
            break;
        const QString path = v.toString();
        if (!path.isEmpty() && !damaged(path))
            paths << path;
    }
    settings_->endGroup();
    return paths;
}

void SettingsStore::setRecentFiles(const QStringList& paths) {
    // Removing the whole group first drops the entries past the new list's length, so a shorter
    // list leaves no old FileN behind.
    settings_->remove(kRecentFiles);
    settings_->beginGroup(kRecentFiles);
    for (int i = 0; i < paths.size(); ++i)
        settings_->setValue(QStringLiteral("File%1").arg(i + 1), paths[i]);
    settings_->endGroup();
}

void SettingsStore::sync() {
    settings_->sync();
}

} // namespace dormivo
