// The sleep journal as it is kept beside a recording: what it reads and
// writes, what it keeps that it does not know, and what it does when it
// cannot write.
#include "analysis/journal/JournalFile.h"
#include "analysis/journal/NightJournal.h"
#include "analysis/journal/NightKey.h"
#include "analysis/journal/RecordingJournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace dormivo {
namespace {

// A night is a recording label plus its occurrence among nights of the same label; both of these
// are the first of their label.
const NightKey kFirst{"[2013-05-07 22:30:15]", 0};
const NightKey kSecond{"[2013-05-08 22:10:00]", 0};

class Journal : public ::testing::Test {
protected:
    // Returns the full path so tests can hand it on. EXPECT rather than ASSERT, since ASSERT
    // cannot return a value.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // An empty array stands for a file that cannot be read, including a missing file or a folder.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QJsonObject json(const QString& path) {
        return QJsonDocument::fromJson(read(path)).object();
    }

    QTemporaryDir dir;
};

// The first journal closes at the end of its scope before a second one reads the file, so the
// entries come back from disk. The non-ASCII UTF-8 tag and note must survive unchanged.
TEST_F(Journal, EntriesComeBackAsTheyWereWrittenAndTheRecordingIsNotTouched) {
    const QByteArray recordingBytes = "TAMOSTART:[2013-05-07 22:30:15][1][1]\r\n";
    const QString recording = write("night.gnf", recordingBytes);
    const JournalEntry first{{"alcohol", "late meal", QString::fromUtf8("Rotwein \xc3\xbc")},
                             QString::fromUtf8("two glasses\nwoke at 3 \xe2\x80\x94 cold")};
    const JournalEntry second{{"stress", "exercise"}, QString()};
    {
        RecordingJournal journal;
        journal.open(recording);
        // The journal lives beside the recording under the recording's name plus ".journal".
        EXPECT_EQ(journal.path(), recording + ".journal");
        QString error;
        EXPECT_TRUE(journal.setEntry(kFirst, first, &error)) << error.toStdString();
        EXPECT_TRUE(journal.setEntry(kSecond, second, &error)) << error.toStdString();
    }
    RecordingJournal reread;
    reread.open(recording);
    const NightJournal& j = reread.journal();
    EXPECT_EQ(j.entry(kFirst), first);
    EXPECT_EQ(j.entry(kSecond), second);
    EXPECT_FALSE(j.hasEntry({"[2013-05-09 23:00:00]", 0}));
    EXPECT_EQ(j.nightsWithTag("stress"), std::vector<NightKey>{kSecond});
    EXPECT_EQ(j.nightsWithTag("alcohol"), std::vector<NightKey>{kFirst});
    EXPECT_TRUE(j.nightsWithTag("medication").empty());
    // ownTags lists only tags outside the built-in set, here the one typed by hand.
    EXPECT_EQ(j.ownTags(), QStringList{QString::fromUtf8("Rotwein \xc3\xbc")});
    EXPECT_EQ(read(recording), recordingBytes);

    // An entry emptied is gone; tags typed twice or with blanks count once.
    QString error;
    // An empty entry removes the night. The next call shows blanks trimmed, empty tags dropped and
    // repeats merged into one "stress".
    EXPECT_TRUE(reread.setEntry(kFirst, {}, &error));
    EXPECT_TRUE(reread.setEntry(kSecond, {{" stress", "stress ", ""}, "n"}, &error));
    NightJournal onDisk;
    // readJournal parses the file itself, bypassing the journal kept in memory.
    ASSERT_EQ(readJournal(reread.path(), onDisk, &error), JournalRead::Read);
    EXPECT_FALSE(onDisk.hasEntry(kFirst));
    EXPECT_EQ(onDisk.entry(kSecond), (JournalEntry{{"stress"}, "n"}));
}

// Fields and entries the reader does not know are written back as they were, and so are array
// items that are not objects. A night without an occurrence counts as occurrence 0.
TEST_F(Journal, WhatItDoesNotKnowIsWrittenBackUnchanged) {
    const QString recording = dir.filePath("night.gnf");
    write("night.gnf.journal", R"({
        "format": "dormivo-journal", "version": 2, "sharedWith": "Dr. Reyes",
        "nights": [
            {"label": "[2013-05-07 22:30:15]", "tags": ["alcohol"], "mood": 3},
            {"label": "[2013-05-08 22:10:00]", "occurrence": 0, "tags": ["stress"],
             "photos": ["a.jpg"]},
            {"remark": "an entry of a later version"},
            "not even an object"
        ]})");
    RecordingJournal journal;
    journal.open(recording);
    EXPECT_EQ(journal.journal().tags(kFirst), QStringList{"alcohol"}) << "no occurrence: the first";
    QString error;
    ASSERT_TRUE(journal.setEntry(kFirst, {{"congestion"}, "a cold"}, &error))
        << error.toStdString();
    ASSERT_TRUE(journal.setEntry(kSecond, {}, &error)) << error.toStdString();

    const QJsonObject root = json(journal.path());
    EXPECT_EQ(root.value("version").toInt(), 2);
    EXPECT_EQ(root.value("sharedWith").toString(), "Dr. Reyes");
    const QJsonArray nights = root.value("nights").toArray();
    // All four array items stay in place, including the one with no label and the bare string.
    ASSERT_EQ(nights.size(), 4);
    const QJsonObject first = nights[0].toObject();
    EXPECT_EQ(first.value("mood").toInt(), 3);
    EXPECT_EQ(first.value("tags").toArray(), QJsonArray{"congestion"});
    EXPECT_EQ(first.value("note").toString(), "a cold");
    const QJsonObject second = nights[1].toObject();
    EXPECT_EQ(second.value("photos").toArray(), QJsonArray{"a.jpg"})
        << "an emptied entry with more in it stays";
    // Emptying the second night removes only its tags; the object stays because it holds other
    // fields.
    EXPECT_FALSE(second.contains("tags"));
    EXPECT_EQ(nights[2].toObject().value("remark").toString(), "an entry of a later version");
    EXPECT_EQ(nights[3].toString(), "not even an object");
}

TEST_F(Journal, TwoNightsOfOneLabelKeepEntriesOfTheirOwn) {
    // nightKey counts the nights before the given index that share its label. Index 2 repeats the
    // label of index 0 and so gets occurrence 1.
    const std::vector<singlenight> nights{{"[2013-05-07 22:30:15]", 40},
                                          {"[2013-05-08 22:10:00]", 200},
                                          {"[2013-05-07 22:30:15]", 300}};
    EXPECT_EQ(nightKey(nights, 0), kFirst);
    EXPECT_EQ(nightKey(nights, 1), kSecond);
    const NightKey again = nightKey(nights, 2);
    EXPECT_EQ(again, (NightKey{"[2013-05-07 22:30:15]", 1}));

    const QString recording = dir.filePath("night.gnf");
    RecordingJournal journal;
    journal.open(recording);
    QString error;
    ASSERT_TRUE(journal.setEntry(kFirst, {{"alcohol"}, {}}, &error));
    ASSERT_TRUE(journal.setEntry(again, {{"medication"}, {}}, &error));
    RecordingJournal reread;
    reread.open(recording);
    EXPECT_EQ(reread.journal().tags(kFirst), QStringList{"alcohol"});
    EXPECT_EQ(reread.journal().tags(again), QStringList{"medication"});
    EXPECT_EQ(reread.journal().nightsWithTag("medication"), std::vector<NightKey>{again});
}

// Three ways a write can fail: a folder at the journal path, an existing journal that is not valid
// JSON, and a parent that is a plain file. Each time setEntry returns false with a reason, marks
// the change unwritten, keeps it in memory and leaves the file's bytes as they were.
TEST_F(Journal, AJournalThatCannotBeWrittenSaysWhyAndKeepsTheChange) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("night.gnf.journal"));
    write("plain-file", "a file where a folder should be");
    write("broken.gnf.journal", "{\"nights\": [");
    const struct {
        const char* name;
        QString recording;
        QString reason;
    } cases[] = {
        {"a folder named like the journal", dir.filePath("night.gnf"), "it is not a file"},
        {"a journal that is no JSON", dir.filePath("broken.gnf"), "cannot be read"},
        {"no folder to write in", dir.filePath("plain-file/night.gnf"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For the folder or a missing journal, read yields an empty array, and the comparison
        // below still holds.
        const QByteArray before = read(journalPath(c.recording));
        RecordingJournal journal;
        journal.open(c.recording);
        QString error;
        EXPECT_FALSE(journal.setEntry(kFirst, {{"stress"}, "typed"}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        EXPECT_TRUE(journal.unwritten());
        EXPECT_EQ(journal.journal().entry(kFirst), (JournalEntry{{"stress"}, "typed"}));
        EXPECT_EQ(read(journalPath(c.recording)), before) << "nothing written over";

        // Another recording shown meanwhile leaves the change waiting.
        journal.open(dir.filePath("other.gnf"));
        EXPECT_FALSE(journal.journal().hasEntry(kFirst));
        journal.open(c.recording);
        EXPECT_EQ(journal.journal().entry(kFirst).note, "typed");
    }
    // The failed writes did not replace the folder with a file.
    EXPECT_TRUE(QFileInfo(dir.filePath("night.gnf.journal")).isDir());
}

// Runs `body` while no file may grow past `bytes`, as on a full disk.
template <typename Body> void withFilesCutAt(rlim_t bytes, Body body) {
    // The old limit and SIGXFSZ handler are saved so both can be restored after body. An ASSERT
    // failure returns from this helper only.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the test
    // process. It is set before the limit is lowered and restored after the limit is raised again.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit cut = before;
    cut.rlim_cur = bytes;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    body();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
}

// The first entry stays under 400 bytes. The 2000-character note pushes the file past the cut, so
// the write fails while the earlier file survives intact.
TEST_F(Journal, AFullDiskLeavesTheJournalAsItWasAndSaysSo) {
    const QString recording = dir.filePath("night.gnf");
    RecordingJournal journal;
    journal.open(recording);
    QString error;
    ASSERT_TRUE(journal.setEntry(kFirst, {{"stress"}, "short"}, &error));
    const QByteArray before = read(journal.path());
    ASSERT_LT(before.size(), 400);
    withFilesCutAt(400, [&] {
        EXPECT_FALSE(journal.setEntry(kSecond, {{"alcohol"}, QString(2000, u'x')}, &error));
    });
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(journal.path()), before);
    EXPECT_EQ(journal.journal().entry(kSecond).note.size(), 2000);
    // Only the journal itself is in the folder, so a failed write leaves no temporary file beside
    // it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"night.gnf.journal"})
        << "no half-written file is left behind";
}

// A change that failed to write goes out with the next successful setEntry, even one for another
// night. After that, unwritten() is false.
TEST_F(Journal, AChangeThatWaitedGoesAlongWithTheNextWrite) {
    const QString recording = dir.filePath("night.gnf");
    ASSERT_TRUE(QDir(dir.path()).mkdir("night.gnf.journal"));
    RecordingJournal journal;
    journal.open(recording);
    QString error;
    EXPECT_FALSE(journal.setEntry(kFirst, {{"stress"}, {}}, &error));
    ASSERT_TRUE(QDir(dir.filePath("night.gnf.journal")).removeRecursively());
    EXPECT_TRUE(journal.setEntry(kSecond, {{"exercise"}, {}}, &error)) << error.toStdString();
    EXPECT_FALSE(journal.unwritten());

    // A journal mended meanwhile takes the waiting changes and keeps its own.
    write("mended.gnf.journal", "{\"nights\": [");
    journal.open(dir.filePath("mended.gnf"));
    EXPECT_FALSE(journal.setEntry(kFirst, {{"alcohol"}, {}}, &error));
    // The broken journal is replaced by a valid one holding another night. The next write merges
    // the pending change with what is now on disk and keeps that night's medication tag.
    write("mended.gnf.journal",
          R"({"nights": [{"label": "[2013-05-08 22:10:00]", "tags": ["medication"]}]})");
    EXPECT_TRUE(journal.setEntry(kFirst, {{"alcohol", "stress"}, {}}, &error))
        << error.toStdString();
    RecordingJournal reread;
    reread.open(recording);
    // The first recording's journal got the earlier waiting stress change, not the alcohol tags
    // set after switching to mended.gnf.
    EXPECT_EQ(reread.journal().tags(kFirst), QStringList{"stress"});
    EXPECT_EQ(reread.journal().tags(kSecond), QStringList{"exercise"});
    reread.open(dir.filePath("mended.gnf"));
    EXPECT_EQ(reread.journal().tags(kFirst), (QStringList{"alcohol", "stress"}));
    EXPECT_EQ(reread.journal().tags(kSecond), QStringList{"medication"});
}

} // namespace
} // namespace dormivo
