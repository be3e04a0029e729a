/*
 * Edits one night's journal entry in an application-modal dialog. It shows a check box per tag:
 * built-in tags first, then the journal's own tags, plus any tag the entry holds that neither list
 * has. Below them are a field for adding an own tag and the note. tagBoxes_ pairs each stored tag
 * with its box in creation order, which is also grid order, and typedEntry reads the checked ones
 * back. OK first takes any tag still typed in the field, then writes through journal_.setEntry; on
 * failure a warning names the journal's path and the dialog stays open.
 */
#include "analysis/journal/JournalEditor.h"

#include "analysis/journal/RecordingJournal.h"
#include "analysis/journal/TagNames.h"
#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "ui/PageMessages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace dormivo {

namespace {

// Boxes fill the grid row by row: box n goes to row n / 2, column n % 2, so the fifth box (n = 4)
// starts row 2.
constexpr int kTagColumns = 2;

// Return in the own-tag field adds the tag instead of closing the editor.
class AddOnReturn final : public QObject {
public:
    // Parented to the field, so it is deleted along with it.
    AddOnReturn(QLineEdit* field, std::function<void()> add)
        : QObject(field), field_(field), add_(std::move(add)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == field_ && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Return in a blank field is passed on to the base filter, so the field handles it as
            // usual.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                !field_->text().trimmed().isEmpty()) {
                add_();
                // Consuming the key keeps the dialog from accepting on this press.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* field_;
    std::function<void()> add_;
};

} // namespace

JournalEditor::JournalEditor(const StringTable& strings, PageMessages& messages,
                             RecordingJournal& journal, NightKey night, QWidget* parent)
    : QDialog(parent), strings_(strings), messages_(messages), journal_(journal),
      night_(std::move(night)) {
    setObjectName(QStringLiteral("JournalEditor"));
    setWindowTitle(strings_.load(text::kJournalTitle).arg(QString::fromLatin1(night_.label)));
    // Nothing else of the analysis screen changes while a night is edited.
    setWindowModality(Qt::ApplicationModal);

    const JournalEntry entry = journal_.journal().entry(night_);
    auto* tags = new QGroupBox(strings_.load(text::kJournalTags), this);
    tagGrid_ = new QGridLayout(tags);
    for (const QString& tag : NightJournal::builtinTags())
        addTagBox(tag, entry.tags.contains(tag));
    // A tag of this night that neither list knows still gets a box, so it stays checked when the
    // entry is saved.
    QStringList own = journal_.journal().ownTags();
    for (const QString& tag : entry.tags) {
        if (!NightJournal::builtinTags().contains(tag) && !own.contains(tag))
            own << tag;
    }
    for (const QString& tag : own)
        addTagBox(tag, entry.tags.contains(tag));

    auto* ownLabel = new QLabel(strings_.load(text::kOwnTag), this);
    ownTag_ = new QLineEdit(this);
    ownTag_->setObjectName(QStringLiteral("journalOwnTag"));
    ownLabel->setBuddy(ownTag_);
    auto* add = new QPushButton(strings_.load(text::kAddTag), this);
    add->setObjectName(QStringLiteral("journalAddTag"));
    // Not auto-default, so gaining focus does not let it take Return away from OK.
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &JournalEditor::addOwnTag);
    new AddOnReturn(ownTag_, [this] { addOwnTag(); });
    auto* ownRow = new QHBoxLayout;
    ownRow->addWidget(ownLabel);
    ownRow->addWidget(ownTag_, 1);
    ownRow->addWidget(add);

    auto* noteLabel = new QLabel(strings_.load(text::kJournalNote), this);
    note_ = new QPlainTextEdit(entry.note, this);
    note_->setObjectName(QStringLiteral("journalNote"));
    // Tab moves on to the buttons, as everywhere else in the dialog.
    note_->setTabChangesFocus(true);
    noteLabel->setBuddy(note_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &JournalEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &JournalEditor::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tags);
    layout->addLayout(ownRow);
    layout->addWidget(noteLabel);
    layout->addWidget(note_, 1);
    layout->addWidget(buttons);
    resize(480, 420);
}

QCheckBox* JournalEditor::addTagBox(const QString& tag, bool checked) {
    // tagName gives the shown text only. The stored tag stays the key in tagBoxes_.
    QString shown = tagName(strings_, tag);
    // An own tag's "&" is a letter, not a shortcut.
    if (!NightJournal::builtinTags().contains(tag))
        shown.replace(u'&', QStringLiteral("&&"));
    auto* box = new QCheckBox(shown, this);
    box->setObjectName(QStringLiteral("journalTag"));
    box->setChecked(checked);
    const int n = static_cast<int>(tagBoxes_.size());
    tagGrid_->addWidget(box, n / kTagColumns, n % kTagColumns);
    tagBoxes_.emplace_back(tag, box);
    return box;
}

void JournalEditor::addOwnTag() {
    const QString tag = ownTag_->text().trimmed();
    if (tag.isEmpty())
        return;
    // A tag that already has a box is only checked, so no tag gets two boxes. The match is exact
    // on the stored text.
    const auto known = std::find_if(tagBoxes_.begin(), tagBoxes_.end(),
                                    [&](const auto& box) { return box.first == tag; });
    if (known != tagBoxes_.end())
        known->second->setChecked(true);
    else
        addTagBox(tag, true);
    // Cleared either way, so a later OK does not add the same tag again.
    ownTag_->clear();
}

JournalEntry JournalEditor::typedEntry() const {
    JournalEntry entry;
    // Tags come out in box order.
    for (const auto& [tag, box] : tagBoxes_) {
        if (box->isChecked())
            entry.tags << tag;
    }
    entry.note = note_->toPlainText();
    return entry;
}

void JournalEditor::accept() {
    // A tag typed but not added yet is meant all the same.
    addOwnTag();
    QString error;
    // On success the dialog closes. On failure it stays open with the edits in place.
    if (journal_.setEntry(night_, typedEntry(), &error)) {
        QDialog::accept();
        return;
    }
    messages_.show(this,
                   strings_.load(text::kJournalNotWritten)
                       .arg(QDir::toNativeSeparators(journal_.path()), error),
                   QString::fromLatin1(fixed::kAnalysisCaption), MessageIcon::Warning);
}

} // namespace dormivo
