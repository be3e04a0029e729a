/*
 * Rebuilds the File menu's recent-file actions each time the menu is about to show and inserts
 * them above the `end` separator. A chosen entry goes to the Opener. Recordings reported as gone
 * are gathered in goneNote_, which a queued call shows in the status bar after the menu hides. A
 * chosen entry whose file has gone is noted at once instead.
 */
#include "app/RecentFilesMenu.h"

#include "app/CDormivoApp.h"
#include "app/RecentFiles.h"
#include "platform/StringTable.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QStatusBar>

namespace dormivo {

namespace {

// How long the note stands before the recording's name shows again.
constexpr int kNoteMillis = 15000;

} // namespace

RecentFilesMenu::RecentFilesMenu(CDormivoApp& app, QMenu& file, QAction& end, QStatusBar& status,
                                 Opener open, QObject* parent)
    : QObject(parent), app_(app), file_(file), end_(end), status_(status), open_(std::move(open)) {
    // Hidden until list finds at least one recording to show above it.
    end_.setVisible(false);
    connect(&file_, &QMenu::aboutToShow, this, &RecentFilesMenu::list);
    connect(&file_, &QMenu::aboutToHide, this, [this] {
        // Queued so the note goes up after the menu has finished closing, when its status tips can
        // no longer replace it.
        QMetaObject::invokeMethod(this, &RecentFilesMenu::showGoneNote, Qt::QueuedConnection);
    });
}

void RecentFilesMenu::list() {
    // The previous opening's entries are deleted first, so none appears twice.
    qDeleteAll(entries_);
    entries_.clear();
    QStringList gone;
    // The app fills `gone` with the names it no longer found, and those are not in `recent`.
    const QStringList recent = app_.recentRecordings(gone);
    if (!gone.isEmpty())
        goneNote_ = app_.strings().load(text::kRecentFileGone).arg(gone.join(QStringLiteral(", ")));
    for (int i = 0; i < recent.size(); ++i) {
        auto* entry = new QAction(recentFileLabel(i, recent[i], QDir::homePath()), &file_);
        entry->setObjectName(QStringLiteral("actionRecentFile%1").arg(i + 1));
        entry->setToolTip(recent[i]);
        connect(entry, &QAction::triggered, this, [this, path = recent[i]] { openEntry(path); });
        file_.insertAction(&end_, entry);
        entries_ << entry;
    }
    end_.setVisible(!recent.isEmpty());
}

void RecentFilesMenu::openEntry(const QString& path) {
    if (QFileInfo(path).isFile()) {
        open_(path);
        return;
    }
    QStringList gone;
    app_.recentRecordings(gone);
    goneNote_ = app_.strings().load(text::kRecentFileGone).arg(path);
    // showGoneNote clears the note, so a later queued call finds it empty and does not show it
    // twice.
    showGoneNote();
}

void RecentFilesMenu::showGoneNote() {
    if (goneNote_.isEmpty())
        return;
    // The note stands for kNoteMillis, 15 s, and then the status bar drops it.
    status_.showMessage(goneNote_, kNoteMillis);
    goneNote_.clear();
}

} // namespace dormivo
