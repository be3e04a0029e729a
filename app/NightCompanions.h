#pragma once

#include "analysis/journal/NightKey.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace dormivo {

class CUnderFormView;
class NightEventsWindow;
class PageMessages;
class RecordingJournal;
class StringTable;

// What goes with the night the analysis page shows: the window of its events
// and its journal. Both follow the page's recording and night choice; an event
// chosen in the window becomes the page's range, as a hand choice would.
class NightCompanions : public QObject {
    Q_OBJECT
public:
    // `window` is the analysis screen; `spreadLook` gives a new window its look.
    NightCompanions(const StringTable& strings, PageMessages& messages, CUnderFormView& page,
                    QWidget* window, std::function<void()> spreadLook);
    ~NightCompanions() override;

    // View > Events of this night: shows the window, made on first use.
    void showEvents();
    // Opens the journal editor of the page's night over `over`; nothing when
    // the page shows no night.
    void editJournal(QWidget* over);
    // The analysis screen leaves: so does the events window.
    void hide();

    NightEventsWindow* events() const { return events_; }
    const RecordingJournal& journal() const { return *journal_; }

signals:
    // After every choice of a night: whether there is one to write about.
    void nightShown(bool shown);

private:
    std::optional<NightKey> shownNight() const;
    void followNight();
    void showJournalLine();

    const StringTable& strings_;
    PageMessages& messages_;
    CUnderFormView& page_;
    QWidget* window_;
    std::function<void()> spreadLook_;
    std::unique_ptr<RecordingJournal> journal_;
    NightEventsWindow* events_ = nullptr;
};

} // namespace dormivo
