#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QStatusBar;

namespace dormivo {

class CDormivoApp;

// The recent files of the File menu: listed anew, numbered, each time the
// menu opens, above the separator `end`; a recording no longer found is
// dropped, and told in the status bar once the menu has closed (its own
// status tips would wipe the note out while it is open).
class RecentFilesMenu : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<void(const QString& path)>;

    RecentFilesMenu(CDormivoApp& app, QMenu& file, QAction& end, QStatusBar& status, Opener open,
                    QObject* parent = nullptr);

private:
    void list();
    // The file may have gone since the menu listed it.
    void openEntry(const QString& path);
    void showGoneNote();

    CDormivoApp& app_;
    QMenu& file_;
    QAction& end_;
    QStatusBar& status_;
    Opener open_;
    QList<QAction*> entries_;
    QString goneNote_;
};

} // namespace dormivo
