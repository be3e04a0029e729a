/*
 * Checks SettingsStore's defaults, its persistence across reopening, its handling of a damaged
 * file, and the recent file list.
 */
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dormivo;

// With no file yet, fileName() returns the default passed to it and applicationLook() returns 210.
TEST(SettingsStore, EmptyStoreGivesDefaults) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath("Dormivo.conf"));
    EXPECT_EQ(store.fileName("/home/u/UserData/test.gnf"), "/home/u/UserData/test.gnf");
    EXPECT_EQ(store.applicationLook(), 210);
}

// Values written, then synced before the store goes away, are read back by a new store on the same
// path, including a non-ASCII path.
TEST(SettingsStore, ValuesSurviveAReopen) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Dormivo.conf");
    {
        SettingsStore store(path);
        store.setFileName(QString::fromUtf8("/data/nächte/kissen.gnf"));
        store.setApplicationLook(216);
        store.sync();
    }
    SettingsStore store(path);
    EXPECT_EQ(store.fileName("x"), QString::fromUtf8("/data/nächte/kissen.gnf"));
    EXPECT_EQ(store.applicationLook(), 216);
}

// Broken quoting, control bytes, a group header that never closes and a non-numeric look all leave
// both values at their defaults.
TEST(SettingsStore, UnreadableOrCorruptedStoreGivesDefaults) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Dormivo.conf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "[Userdata]\nFileName=\"/unterminated\n\x01\x02\xff[[[\n[Workspace\nApplicationLook=abc\n");
    f.close();
    SettingsStore store(path);
    EXPECT_EQ(store.fileName("/d/test.gnf"), "/d/test.gnf");
    EXPECT_EQ(store.applicationLook(), 210);
}

// A shorter list written after a longer one replaces it completely. In a hand-written file the
// quoted File2, whose value holds an escape sequence, is dropped, and File1 and File3 stay in
// order. The group name is written percent-encoded, the form QSettings uses for spaces.
TEST(SettingsStore, RecentFilesKeepTheirOrderAndSkipWhatCannotBeAPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Dormivo.conf");
    {
        SettingsStore store(path);
        EXPECT_TRUE(store.recentFiles().isEmpty());
        store.setRecentFiles({"/n/c.gnf", "/n/b.gnf", "/n/a.gnf"});
        store.setRecentFiles({QString::fromUtf8("/n/nächte.gnf"), "/n/c.gnf"});
        store.sync();
    }
    EXPECT_EQ(SettingsStore(path).recentFiles(),
              QStringList({QString::fromUtf8("/n/nächte.gnf"), "/n/c.gnf"}))
        << "a shorter list leaves nothing of the longer one behind";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Recent%20File%20List]\nFile1=/n/a.gnf\nFile2=\"/n/b\\x1.gnf\"\nFile3=/n/c.gnf\n");
    f.close();
    EXPECT_EQ(SettingsStore(path).recentFiles(), QStringList({"/n/a.gnf", "/n/c.gnf"}));
}
