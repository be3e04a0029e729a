#pragma once

#include "analysis/journal/NightJournal.h"

#include <QDialog>

class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

namespace dormivo {

class PageMessages;
class RecordingJournal;
class StringTable;

// Edits one night's journal entry: the built-in tags and the sleeper's own
// (those of the journal and new ones), and a free note. OK writes the
// journal; when it cannot be written the editor says so and stays open with
// everything typed, and the journal keeps the change for its next write.
class JournalEditor : public QDialog {
    Q_OBJECT
public:
    JournalEditor(const StringTable& strings, PageMessages& messages, RecordingJournal& journal,
                  NightKey night, QWidget* parent = nullptr);

    // The entry as the editor holds it now.
    JournalEntry typedEntry() const;

    void accept() override;

private:
    QCheckBox* addTagBox(const QString& tag, bool checked);
    void addOwnTag();

    const StringTable& strings_;
    PageMessages& messages_;
    RecordingJournal& journal_;
    NightKey night_;
    QGridLayout* tagGrid_ = nullptr;
    std::vector<std::pair<QString, QCheckBox*>> tagBoxes_;
    QLineEdit* ownTag_ = nullptr;
    QPlainTextEdit* note_ = nullptr;
};

} // namespace dormivo
