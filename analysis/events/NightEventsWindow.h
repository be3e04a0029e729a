#pragma once

#include "analysis/EventList.h"
#include "analysis/NightEvents.h"

#include <QWidget>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTreeWidget;

namespace dormivo {

class StringTable;

// The snoring episodes, pillow actions and link gaps of the night the
// analysis page shows, in a window of its own beside it: a line that sums
// them up, the night's journal entry, the kinds to list and their order.
// Choosing an event (Enter, a double click, or the button) asks for a range
// around it; the window itself changes nothing on the page.
class NightEventsWindow : public QWidget {
    Q_OBJECT
public:
    explicit NightEventsWindow(const StringTable& strings, QWidget* parent = nullptr);

    // The night shown on the page now; its label names it in the title.
    void showNight(const QString& label, const NightBuckets& night);
    // The night's journal entry, its tags as the sleeper reads them.
    void showJournal(const QStringList& tagNames, const QString& note);

    // The events as listed, top to bottom.
    const std::vector<NightEvent>& listed() const { return listed_; }
    QTreeWidget* list() const { return list_; }

signals:
    void eventChosen(int firstBucket, int lastBucket);
    void journalAsked();

private:
    void relist();
    void chooseCurrent();

    const StringTable& strings_;
    std::vector<NightEvent> events_;
    std::vector<NightEvent> listed_;
    EventFilter filter_;
    EventOrder order_ = EventOrder::Time;
    QLabel* summary_ = nullptr;
    QLabel* journal_ = nullptr;
    QCheckBox* snoring_ = nullptr;
    QCheckBox* actions_ = nullptr;
    QCheckBox* gaps_ = nullptr;
    QComboBox* orderBox_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

} // namespace dormivo
