// The journal editor offscreen: what it offers, what OK writes, and what it
// keeps when the journal cannot be written.
#include "analysis/journal/JournalEditor.h"
#include "analysis/journal/RecordingJournal.h"
#include "platform/StringTable.h"
#include "tests/support/RecordedMessages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

// Occurrence 1 is the second night bearing this label; the editor works on that night alone.
const NightKey kNight{"[2013-05-07 22:30:15]", 1};

// Members are built in declaration order, so dir exists before recording takes a path in it. The
// constructor body then opens the journal after every member is ready.
class Editor : public ::testing::Test {
protected:
    Editor() { journal.open(recording); }

    // The editor is shown so that isVisible and keyboard focus behave as in use.
    std::unique_ptr<JournalEditor> open() {
        auto editor = std::make_unique<JournalEditor>(strings, messages, journal, kNight);
        editor->show();
        return editor;
    }
    // Collects the texts of the journalTag check boxes in child order; with checkedOnly, only the
    // ticked ones.
    static QStringList boxes(const JournalEditor& editor, bool checkedOnly) {
        QStringList texts;
        for (const QCheckBox* box : editor.findChildren<QCheckBox*>(QStringLiteral("journalTag")))
            if (!checkedOnly || box->isChecked())
                texts << box->text();
        return texts;
    }
    // Clicks OK through the button box, so the same path runs as for a user's click.
    static void pressOk(JournalEditor& editor) {
        editor.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }

    QTemporaryDir dir;
    QString recording = dir.filePath("night.gnf");
    StringTable strings;
    RecordedMessages messages;
    RecordingJournal journal;
};

// The boxes list the built-in tags first, then own tags from any night of the journal, so "cold
// room" from another night is offered too. A stored "A & B" is shown as "A && B" because Qt reads
// a single & in a check box text as a shortcut marker.
TEST_F(Editor, OffersEveryTagAndWritesWhatWasTyped) {
    QString error;
    ASSERT_TRUE(journal.setEntry({"[2013-05-01 22:00:00]", 0}, {{"cold room"}, {}}, &error));
    ASSERT_TRUE(journal.setEntry(kNight, {{"stress", "A & B"}, "first line"}, &error));
    auto editor = open();
    EXPECT_EQ(editor->windowTitle(), "Journal - [2013-05-07 22:30:15]");
    EXPECT_EQ(boxes(*editor, false),
              (QStringList{"Alcohol", "Late meal", "Congestion", "Medication", "Exercise", "Stress",
                           "Other position aids", "cold room", "A && B"}));
    EXPECT_EQ(boxes(*editor, true), (QStringList{"Stress", "A && B"}));

    // Return in the own-tag field adds the tag and leaves the editor open.
    auto* own = editor->findChild<QLineEdit*>(QStringLiteral("journalOwnTag"));
    own->setFocus();
    QTest::keyClicks(own, QStringLiteral("sauna"));
    // Return in the own-tag field adds the tag and clears the field without accepting the dialog.
    QTest::keyClick(own, Qt::Key_Return);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(own->text().isEmpty());
    EXPECT_EQ(boxes(*editor, true).last(), "sauna");
    // A tag typed but not added is taken along by OK.
    QTest::keyClicks(own, QStringLiteral("late tea"));
    editor->findChild<QPlainTextEdit*>(QStringLiteral("journalNote"))->setPlainText("new note");
    pressOk(*editor);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.shown.empty());

    // A new RecordingJournal reads the file from disk, proving that OK wrote it rather than only
    // changing memory.
    RecordingJournal reread;
    reread.open(recording);
    EXPECT_EQ(reread.journal().entry(kNight),
              (JournalEntry{{"stress", "A & B", "sauna", "late tea"}, "new note"}));
}

TEST_F(Editor, AJournalThatCannotBeWrittenSaysSoAndKeepsEverythingTyped) {
    // A folder where the journal file should be makes every write fail. The journal is opened
    // again so that it sees the folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir("night.gnf.journal"));
    journal.open(recording);
    auto editor = open();
    // The first box is the first built-in tag, shown as Alcohol and stored as "alcohol".
    editor->findChildren<QCheckBox*>(QStringLiteral("journalTag"))[0]->setChecked(true);
    editor->findChild<QPlainTextEdit*>(QStringLiteral("journalNote"))->setPlainText("typed");
    pressOk(*editor);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown[0].text.startsWith("The journal " +
                                                  QDir::toNativeSeparators(recording + ".journal") +
                                                  " could not be written: "));
    // The failure message is parented to the editor, not the main window.
    EXPECT_EQ(messages.shown[0].parent, editor.get());
    EXPECT_TRUE(editor->isVisible()) << "the editor stays open";
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_EQ(editor->typedEntry(), (JournalEntry{{"alcohol"}, "typed"}));
    EXPECT_EQ(journal.journal().entry(kNight), editor->typedEntry()) << "kept in memory";

    // Once the way is free, OK again writes it.
    ASSERT_TRUE(QDir(dir.filePath("night.gnf.journal")).removeRecursively());
    pressOk(*editor);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    RecordingJournal reread;
    reread.open(recording);
    EXPECT_EQ(reread.journal().entry(kNight), (JournalEntry{{"alcohol"}, "typed"}));
}

// With the German table the box text is translated, yet the stored tag stays the same "alcohol" as
// in English. With an empty journal only the 7 built-in boxes appear.
TEST(EditorTexts, TheTagsFollowTheLanguageAndAreStoredAlike) {
    StringTable german;
    ASSERT_TRUE(german.loadLibrary(QStringLiteral("MultiLang_ger.qm")));
    QTemporaryDir dir;
    RecordingJournal journal;
    journal.open(dir.filePath("night.gnf"));
    RecordedMessages messages;
    JournalEditor editor(german, messages, journal, kNight);
    const QList<QCheckBox*> tags = editor.findChildren<QCheckBox*>(QStringLiteral("journalTag"));
    ASSERT_EQ(tags.size(), 7);
    EXPECT_EQ(tags[0]->text(), "Alkohol");
    tags[0]->setChecked(true);
    EXPECT_EQ(editor.typedEntry().tags, QStringList{"alcohol"});
}

} // namespace
} // namespace dormivo::test
