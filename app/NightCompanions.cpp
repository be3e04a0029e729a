/*
 * Keeps the night's events window and journal in step with the analysis page. Each loaded
 * recording opens its journal, and each loaded recording or shown night emits nightShown, telling
 * whether a valid night is shown. The events window, made on the first showEvents, then gets that
 * night's label, buckets and journal line. Journal edits go through a dialog that refreshes the
 * line when it is accepted.
 */
#include "app/NightCompanions.h"

#include "analysis/events/NightEventsWindow.h"
#include "analysis/journal/JournalEditor.h"
#include "analysis/journal/RecordingJournal.h"
#include "analysis/journal/TagNames.h"
#include "analysis/ui/CUnderFormView.h"

#include <QScreen>
#include <QWidget>

namespace dormivo {

NightCompanions::NightCompanions(const StringTable& strings, PageMessages& messages,
                                 CUnderFormView& page, QWidget* window,
                                 std::function<void()> spreadLook)
    : QObject(window), strings_(strings), messages_(messages), page_(page), window_(window),
      spreadLook_(std::move(spreadLook)), journal_(std::make_unique<RecordingJournal>()) {
    // The journal is opened before followNight so that the line reads the new recording's entries.
    connect(&page_, &CUnderFormView::recordingLoaded, this, [this](const QString& path) {
        journal_->open(path);
        followNight();
    });
    connect(&page_, &CUnderFormView::nightShown, this, &NightCompanions::followNight);
}

NightCompanions::~NightCompanions() = default;

std::optional<NightKey> NightCompanions::shownNight() const {
    const AnalysisFlow& flow = page_.flow();
    const int night = flow.view().night;
    // A negative index, or one past the nights list, means no night is shown.
    if (night < 0 || night >= static_cast<int>(flow.nights().size()))
        return std::nullopt;
    return nightKey(flow.nights(), static_cast<std::size_t>(night));
}

void NightCompanions::showEvents() {
    if (!events_) {
        events_ = new NightEventsWindow(strings_, window_);
        connect(events_, &NightEventsWindow::eventChosen, &page_,
                &CUnderFormView::chooseEventRange);
        connect(events_, &NightEventsWindow::journalAsked, this, [this] { editJournal(events_); });
        // WA_WindowPropagation lets the separate window take its parent's font and palette, and
        // spreadLook_ then applies the current look.
        events_->setAttribute(Qt::WA_WindowPropagation);
        spreadLook_();
        // Beside the analysis screen, where it hides the least of the chart.
        if (const QScreen* screen = window_->screen()) {
            const QRect free = screen->availableGeometry();
            // Right edge of the free area, top aligned: a window 300 wide on an area ending at x
            // 1919 lands at x 1619.
            events_->move(free.right() - events_->width(), free.top());
        }
    }
    // This also runs when the window already exists, so reopening it shows the current night.
    followNight();
    events_->show();
    events_->raise();
    events_->activateWindow();
}

void NightCompanions::followNight() {
    const std::optional<NightKey> night = shownNight();
    emit nightShown(night.has_value());
    if (!events_)
        return;
    events_->showNight(night ? QString::fromLatin1(night->label) : QString(),
                       page_.flow().night().buckets);
    showJournalLine();
}

void NightCompanions::showJournalLine() {
    if (!events_)
        return;
    const std::optional<NightKey> night = shownNight();
    const JournalEntry entry = night ? journal_->journal().entry(*night) : JournalEntry();
    events_->showJournal(tagNames(strings_, entry.tags), entry.note);
}

void NightCompanions::editJournal(QWidget* over) {
    const std::optional<NightKey> night = shownNight();
    if (!night)
        return;
    auto* editor = new JournalEditor(strings_, messages_, *journal_, *night, over);
    // Each editor deletes itself when closed, so repeated edits leave no dialogs behind.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, &NightCompanions::showJournalLine);
    spreadLook_();
    // open() returns at once, and showJournalLine runs only when the edit is accepted.
    editor->open();
}

void NightCompanions::hide() {
    if (events_)
        events_->hide();
}

} // namespace dormivo
