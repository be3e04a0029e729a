/*
 * Shows one night's events in a window of its own. showNight derives the events and their summary;
 * relist filters and sorts them into listed_ and rebuilds the tree from it, so tree row i is
 * listed_[i]. chooseCurrent relies on that to turn the current row into the bucket range it emits.
 * The kind check boxes and the order box change filter_ and order_ and call relist again.
 */
#include "analysis/events/NightEventsWindow.h"

#include "platform/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dormivo {

namespace {

// The tree's columns in header order. Used to align cells and to resize every column.
enum Column { KindColumn, StartColumn, EndColumn, DurationColumn, LevelColumn, QuietColumn };

TextId kindText(NightEventKind kind) {
    switch (kind) {
    case NightEventKind::Snoring:
        return text::kSnoringEpisode;
    case NightEventKind::PillowAction:
        return text::kPillowAction;
    case NightEventKind::LinkGap:
        return text::kLinkGap;
    }
    // Reached only for a value outside the enumerators.
    return text::kSnoringEpisode;
}

QString duration(int seconds) {
    return QString::fromStdString(durationText(seconds));
}

} // namespace

NightEventsWindow::NightEventsWindow(const StringTable& strings, QWidget* parent)
    : QWidget(parent, Qt::Window), strings_(strings) {
    setObjectName(QStringLiteral("NightEventsWindow"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("eventSummary"));
    summary_->setWordWrap(true);
    journal_ = new QLabel(this);
    journal_->setObjectName(QStringLiteral("eventJournal"));
    journal_->setWordWrap(true);

    // Each box sets one bool of filter_ through the member pointer and then relists. The box is
    // checked before the connection exists, so that first check changes neither filter_ nor the
    // list.
    const auto filterBox = [this](TextId label, const char* name, bool EventFilter::*shows) {
        auto* box = new QCheckBox(strings_.load(label), this);
        box->setObjectName(QLatin1String(name));
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this, shows](bool on) {
            filter_.*shows = on;
            relist();
        });
        return box;
    };
    snoring_ = filterBox(text::kShowSnoringEpisodes, "showSnoring", &EventFilter::snoring);
    actions_ = filterBox(text::kShowPillowActions, "showActions", &EventFilter::pillowActions);
    gaps_ = filterBox(text::kShowLinkGaps, "showGaps", &EventFilter::linkGaps);
    orderBox_ = new QComboBox(this);
    orderBox_->setObjectName(QStringLiteral("eventOrder"));
    orderBox_->addItem(strings_.load(text::kEventsByTime));
    orderBox_->addItem(strings_.load(text::kEventsByDuration));
    // Index 1 is the second item added, by duration; any other index means by time. The items are
    // added before the connection, so filling the box triggers no relist.
    connect(orderBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        order_ = index == 1 ? EventOrder::Duration : EventOrder::Time;
        relist();
    });
    auto* orderLabel = new QLabel(strings_.load(text::kSortEventsBy), this);
    orderLabel->setBuddy(orderBox_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("eventList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setHeaderLabels(
        {strings_.load(text::kEventColumn), strings_.load(text::kEventStartColumn),
         strings_.load(text::kEventEndColumn), strings_.load(text::kEventDurationColumn),
         strings_.load(text::kEventLevelColumn), strings_.load(text::kEventQuietColumn)});
    // Enter or a double click on a row does what the select button does.
    connect(list_, &QTreeWidget::itemActivated, this, &NightEventsWindow::chooseCurrent);

    auto* select = new QPushButton(strings_.load(text::kSelectEventOnChart), this);
    select->setObjectName(QStringLiteral("selectEvent"));
    connect(select, &QPushButton::clicked, this, &NightEventsWindow::chooseCurrent);
    auto* journal = new QPushButton(strings_.load(text::kJournalButton), this);
    journal->setObjectName(QStringLiteral("eventJournalButton"));
    connect(journal, &QPushButton::clicked, this, &NightEventsWindow::journalAsked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(select, QDialogButtonBox::ActionRole);
    buttons->addButton(journal, QDialogButtonBox::ActionRole);
    // Close and both shortcuts only close the window; nothing is chosen.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    auto* filters = new QHBoxLayout;
    filters->addWidget(snoring_);
    filters->addWidget(actions_);
    filters->addWidget(gaps_);
    filters->addStretch(1);
    filters->addWidget(orderLabel);
    filters->addWidget(orderBox_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(journal_);
    layout->addLayout(filters);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);
    // Tab runs as the controls were made: the filters, the order, the list, the buttons.
    list_->setFocus();
    resize(720, 480);
    // Runs last, once the labels and the list exist, so a new window shows the title, summary and
    // list of an empty night.
    showNight(QString(), NightBuckets());
}

void NightEventsWindow::showNight(const QString& label, const NightBuckets& night) {
    setWindowTitle(strings_.load(text::kNightEventsTitle).arg(label));
    // A new night replaces the events, while the filter and order stay as the user set them.
    events_ = nightEvents(night);
    const EventsSummary s = summarizeEvents(events_);
    // The two-argument arg fills two placeholders in one call.
    summary_->setText(strings_.load(text::kEventsSummary)
                          .arg(s.episodes)
                          .arg(duration(s.episodeSeconds), duration(s.longestEpisodeSeconds))
                          .arg(s.actionsFollowedByQuiet)
                          .arg(s.actions));
    relist();
}

void NightEventsWindow::showJournal(const QStringList& tagNames, const QString& note) {
    if (tagNames.isEmpty() && note.isEmpty()) {
        journal_->setText(strings_.load(text::kNoJournalEntry));
        return;
    }
    // The note's first line; the editor shows the whole of it.
    QString line = note.section(u'\n', 0, 0);
    // Adds an ellipsis when more of the note follows. "abc\ndef" shows "abc…", but "abc\n" gets
    // none, because trimmed it is no longer than its first line.
    if (line.size() < note.trimmed().size())
        line += QChar(0x2026);
    QStringList parts{tagNames.join(QStringLiteral(", ")), line};
    // Drops the empty part when there are no tags or no note line, so no lone separator appears.
    parts.removeAll(QString());
    journal_->setText(
        strings_.load(text::kNightJournalLine).arg(parts.join(QStringLiteral(" \u00b7 "))));
}

void NightEventsWindow::relist() {
    // The tree is rebuilt from listed_ each time, so the current row returns to the first event.
    listed_ = listedEvents(events_, filter_, order_);
    list_->clear();
    QList<QTreeWidgetItem*> items;
    for (const NightEvent& e : listed_) {
        const bool action = e.kind == NightEventKind::PillowAction;
        QStringList cells{
            strings_.load(kindText(e.kind)),
            QString::fromStdString(e.start),
            QString::fromStdString(e.end),
            duration(e.durationSeconds),
            e.kind == NightEventKind::LinkGap ? QString() : QString::number(e.highest),
            action ? strings_.load(e.quietAfter ? text::kYes : text::kNo) : QString()};
        auto* item = new QTreeWidgetItem(cells);
        item->setTextAlignment(DurationColumn, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(LevelColumn, Qt::AlignCenter);
        items << item;
    }
    list_->addTopLevelItems(items);
    // With no events there is no current item, and chooseCurrent then does nothing.
    if (!items.isEmpty())
        list_->setCurrentItem(items.front());
    for (int column = KindColumn; column <= QuietColumn; ++column)
        list_->resizeColumnToContents(column);
}

void NightEventsWindow::chooseCurrent() {
    // indexOfTopLevelItem gives -1 when there is no current item. The range check keeps the index
    // within listed_.
    const int row = list_->indexOfTopLevelItem(list_->currentItem());
    if (row < 0 || row >= static_cast<int>(listed_.size()))
        return;
    const NightEvent& event = listed_[static_cast<std::size_t>(row)];
    emit eventChosen(event.firstBucket, event.lastBucket);
}

} // namespace dormivo
