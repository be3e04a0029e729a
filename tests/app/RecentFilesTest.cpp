/*
 * Tests the pure helpers behind the File menu's recent-files list. withOpened puts a just-opened
 * path at the head, checkRecent splits a list by an existence test the caller passes in, and
 * recentFileLabel with shortenedPath make the numbered menu text. Each test walks a table of cases
 * and names the failing row.
 */
#include "app/RecentFiles.h"

#include <gtest/gtest.h>

using namespace dormivo;

TEST(RecentFiles, TheFileOpenedHeadsTheListOnceAndTheOldestBeyondFourDropOff) {
    const QStringList four{"/n/d.gnf", "/n/c.gnf", "/n/b.gnf", "/n/a.gnf"};
    // Rows run from an empty list to a full one of four. A path given through x/.. counts as the
    // listed c.gnf and is stored in its plain form.
    const struct {
        const char* name;
        QStringList before;
        QString opened;
        QStringList after;
    } cases[] = {
        {"the first", {}, "/n/a.gnf", {"/n/a.gnf"}},
        {"a new one", four, "/n/e.gnf", {"/n/e.gnf", "/n/d.gnf", "/n/c.gnf", "/n/b.gnf"}},
        {"one listed moves up", four, "/n/b.gnf", {"/n/b.gnf", "/n/d.gnf", "/n/c.gnf", "/n/a.gnf"}},
        {"the same file by another way",
         four,
         "/n/x/../c.gnf",
         {"/n/c.gnf", "/n/d.gnf", "/n/b.gnf", "/n/a.gnf"}},
        {"already first", four, "/n/d.gnf", four},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withOpened(c.before, c.opened), c.after) << c.name;
}

TEST(RecentFiles, ThoseNoLongerFoundAreToldApart) {
    const RecentCheck check = checkRecent({"/n/a.gnf", "/n/gone.gnf", "/n/b.gnf"},
                                          [](const QString& p) { return !p.contains("gone"); });
    EXPECT_EQ(check.kept, QStringList({"/n/a.gnf", "/n/b.gnf"}));
    EXPECT_EQ(check.gone, QStringList({"/n/gone.gnf"}));
}

TEST(RecentFiles, EntriesAreNumberedWithTheirFoldersShortened) {
    const QString home = "/home/clinic";
    const struct {
        int index;
        QString path;
        QString label;
    } cases[] = {
        {0, "/home/clinic/nights/may.gnf", "&1 ~/nights/may.gnf"},
        {1, "/data/may.gnf", "&2 /data/may.gnf"},
        {2, "/home/clinic/patients/2013/ward-4/bed-12/nights/may.gnf",
         "&3 ~/.../2013/ward-4/bed-12/nights/may.gnf"},
        {3, "/srv/sleep-lab/recordings/patients/2013/may/night-of-the-7th.gnf",
         "&4 /srv/.../2013/may/night-of-the-7th.gnf"},
        {0, "/srv/a-folder-whose-name-alone-is-far-too-long/x.gnf", "&1 /srv/.../x.gnf"},
        {1, "/home/clinic/R&D/may.gnf", "&2 ~/R&&D/may.gnf"},
        {2, "/home/clinicians/may.gnf", "&3 /home/clinicians/may.gnf"},
    };
    for (const auto& c : cases) {
        // The label is & plus index+1, and an & inside the path is doubled so it shows as a
        // literal character.
        EXPECT_EQ(recentFileLabel(c.index, c.path, home).toStdString(), c.label.toStdString());
        // The shortened path keeps the first folder or ~ and as many trailing parts as fit in 40
        // characters. /srv/.../2013/may/night-of-the-7th.gnf is 38 characters, and keeping
        // patients/ too would make 47.
        EXPECT_LE(shortenedPath(c.path, home).size(), 40) << c.path.toStdString();
    }
}
