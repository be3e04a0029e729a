/*
 * Shows statistics for a recording's nights as a table, with periods as columns and figures as
 * rows, and keeps that table in step with a chosen date range and with the journal's tags. open()
 * clears the collected nights and starts the NightsReading worker. Its callbacks append to nights_
 * and labels_, report progress, and end in showFinished. Only a run that read through loads the
 * tags, picks the default range and calls rebuild, which computes table_ and refills the grid.
 * Later range edits and reactivations rebuild only while no run is going and a table already
 * exists.
 */
#include "analysis/statistics/StatisticsWindow.h"

#include "analysis/StatisticsReading.h"
#include "analysis/journal/JournalFile.h"
#include "analysis/journal/JournalTags.h"
#include "analysis/journal/NightJournal.h"
#include "analysis/overview/ReadingStrip.h"
#include "platform/StringTable.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dormivo {

namespace {

// The column the window opens on: a month says more than a night.
constexpr int kFirstColumn = 2;
// The wished window size in pixels; the constructor shrinks each side to fit the screen's free
// area.
constexpr int kWidth = 1340;
constexpr int kHeight = 720;

// civil and qdate convert between QDate and CivilDate field by field, so the pickers and the
// period code deal in the same days.
CivilDate civil(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

QDate qdate(const CivilDate& date) {
    return {date.year, date.month, date.day};
}

// Stacks up to three lines: the title, the first day, and, only when the last day differs, an en
// dash and the last day. A one-day period gives two lines, a longer one three, and a period
// without days shows the title alone.
QString headerText(const StatisticsColumn& column) {
    QString text = QString::fromStdString(column.title);
    if (column.days.first && column.days.last) {
        text += u'\n' + QString::fromStdString(column.days.first->text());
        if (*column.days.first != *column.days.last)
            text += QStringLiteral(" \u2013\n") + QString::fromStdString(column.days.last->text());
    }
    return text;
}

} // namespace

// The reader reports each night once. Its figures with its date go to nights_ and its label to
// labels_, so both vectors stay index-aligned for journalNightTags.
StatisticsWindow::StatisticsWindow(const StringTable& strings, QWidget* parent,
                                   IndexOptions indexOptions)
    : QWidget(parent, Qt::Window), strings_(strings),
      nightsReading_(*this,
                     OverviewListener{.night =
                                          [this](const OverviewNight& night) {
                                              // The night's date is taken from its label, not from
                                              // its position in the file.
                                              nights_.push_back({night.index,
                                                                 dormivo::nightDate(night.label),
                                                                 night.figures});
                                              labels_.push_back(night.label);
                                          },
                                      .progress = [this](int percent) { showProgress(percent); },
                                      .finished = [this](OverviewOutcome outcome,
                                                         std::size_t) { showFinished(outcome); }},
                     std::move(indexOptions)) {
    setObjectName(QStringLiteral("StatisticsWindow"));

    // Each picker passes itself to rangeEdited, so that method knows which end of the range moved.
    const auto datePicker = [this](const char* name, TextId label) {
        auto* picker = new QDateEdit(this);
        picker->setObjectName(QLatin1String(name));
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        picker->setCalendarPopup(true);
        // A date being typed passes through other dates; only the one typed counts.
        picker->setKeyboardTracking(false);
        auto* caption = new QLabel(strings_.load(label), this);
        caption->setBuddy(picker);
        connect(picker, &QDateEdit::dateChanged, this, [this, picker] { rangeEdited(picker); });
        return std::make_pair(caption, picker);
    };
    const auto [fromLabel, from] = datePicker("statisticsFrom", text::kStatisticsFrom);
    const auto [toLabel, to] = datePicker("statisticsTo", text::kStatisticsTo);
    from_ = from;
    to_ = to;

    reading_ = new QLabel(this);
    reading_->setObjectName(QStringLiteral("statisticsReading"));
    reading_->setWordWrap(true);
    reading_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    view_ = new QTableWidget(this);
    view_->setObjectName(QStringLiteral("statisticsTable"));
    // The table is read-only with one current cell, because that cell's column picks the period
    // that the reading line describes.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setWordWrap(false);
    view_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Rows of one line, so that a laptop's screen shows most of the figures.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The row height is the font's line height plus 6 pixels, and it is fixed so that rows never
    // grow.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // showReading ignores the signal's arguments and reads the current column itself.
    connect(view_, &QTableWidget::currentCellChanged, this, &StatisticsWindow::showReading);

    strip_ = new ReadingStrip(strings_, QStringLiteral("statistics"), this);
    connect(strip_, &ReadingStrip::cancelClicked, this, &StatisticsWindow::cancel);
    auto* copy = new QPushButton(strings_.load(text::kStatisticsCopy), this);
    copy->setObjectName(QStringLiteral("statisticsCopy"));
    connect(copy, &QPushButton::clicked, this, &StatisticsWindow::copyTable);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(copy, QDialogButtonBox::ActionRole);
    // Close goes through close(), so closeEvent runs and stops any run still reading.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);
    // The standard Copy keys copy the whole table, not only the current cell.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &StatisticsWindow::copyTable);

    auto* range = new QHBoxLayout;
    range->addWidget(fromLabel);
    range->addWidget(from_);
    range->addSpacing(12);
    range->addWidget(toLabel);
    range->addWidget(to_);
    range->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(strip_, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addWidget(reading_);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);
    // Tab runs as the controls were made: the dates, the table, the buttons.
    view_->setFocus();
    // Wide enough for every period on a 1366 x 768 screen, never wider than the screen.
    const QScreen* screen =
        parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    // With no screen known, a 1366 x 768 area is assumed. On a free area of 1366 x 728, the width
    // stays 1340 and the height becomes min(720, 680) = 680.
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
    resize(std::min(kWidth, free.width() - 16), std::min(kHeight, free.height() - 48));
}

StatisticsWindow::~StatisticsWindow() = default;

void StatisticsWindow::open(const QString& path) {
    // The old run is told to stop before its nights are cleared and a new run starts.
    nightsReading_.cancel();
    path_ = path;
    setWindowTitle(strings_.load(text::kStatisticsTitle).arg(QDir::toNativeSeparators(path)));
    nights_.clear();
    labels_.clear();
    // The tags are emptied so they belong to no earlier recording until readTags runs after this
    // run.
    tags_ = {};
    clearTable();
    // Set before the reader starts, so range edits and activations do not rebuild from a half-read
    // list.
    running_ = true;
    strip_->showStarted();
    nightsReading_.start(path);
}

void StatisticsWindow::cancel() {
    nightsReading_.cancel();
    // Only a run marked as going reports Cancelled, so an idle window emits no finished signal.
    if (running_)
        showFinished(OverviewOutcome::Cancelled);
}

void StatisticsWindow::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void StatisticsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Back from the journal editor, perhaps with other tags.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !running_ &&
        !table_.columns.empty() && readTags())
        rebuild();
}

void StatisticsWindow::showProgress(int percent) {
    strip_->showProgress(percent);
    // The count of nights read so far is shown beside the percentage.
    strip_->showNightsRead(nights_.size());
}

void StatisticsWindow::showFinished(OverviewOutcome outcome) {
    // Cleared first, so the rebuild below and any handler of finished see the run as over.
    running_ = false;
    strip_->showFinished(outcome, path_, nights_.size());
    switch (outcome) {
    case OverviewOutcome::Done:
        // The tags are read before rebuild, which uses tags_. Each completed run resets the
        // pickers to the last night's month.
        readTags();
        chooseDefaultRange();
        rebuild();
        break;
    // The nights read so far are the first of the file: figures of the last
    // night or the last days taken from them would be wrong.
    case OverviewOutcome::Cancelled:
    case OverviewOutcome::CannotRead:
        nights_.clear();
        labels_.clear();
        break;
    }
    // Emitted for every outcome, after the window's state has been updated.
    emit finished(outcome);
}

void StatisticsWindow::chooseDefaultRange() {
    const PeriodDays all = periodDays(nights_, Period{PeriodKind::All, {}, {}});
    // With no nights, the All period has no last day, and the pickers keep their dates.
    if (!all.last)
        return;
    // Without these blockers, setting from_ and then to_ would call rangeEdited in between. A
    // briefly backward range would be bent and rebuilt twice. A last night on the 17th gives the
    // range from the 1st to the 17th of that month.
    const QSignalBlocker fromBlocked(from_);
    const QSignalBlocker toBlocked(to_);
    from_->setDate(qdate({all.last->year, all.last->month, 1}));
    to_->setDate(qdate(*all.last));
}

void StatisticsWindow::rangeEdited(QDateEdit* edited) {
    // A range that would run backwards takes the day just chosen as its other end.
    if (from_->date() > to_->date()) {
        // Example: moving from_ past to_ sets to_ to the new from_ date, giving a one-day range,
        // and the reverse holds for moving to_.
        QDateEdit* other = edited == from_ ? to_ : from_;
        // Blocked so that setting the other end does not call rangeEdited again.
        const QSignalBlocker blocked(other);
        other->setDate(edited->date());
    }
    // Edits made while nights are being read only move the pickers; the table is built when the
    // run ends.
    if (!running_ && !table_.columns.empty())
        rebuild();
}

bool StatisticsWindow::readTags() {
    NightJournal journal;
    // A journal that cannot be read compares nothing; its editor says why.
    readJournal(journalPath(path_), journal, nullptr);
    // The tags are keyed by labels_, which lines up index for index with nights_.
    NightTags tags = journalNightTags(journal, labels_, strings_);
    // Equal tags return false, so an activation with an unchanged journal costs no rebuild.
    if (tags.inUse == tags_.inUse && tags.names == tags_.names && tags.ofNight == tags_.ofNight)
        return false;
    tags_ = std::move(tags);
    return true;
}

void StatisticsWindow::rebuild() {
    // The current cell is remembered so the cursor stays on the same figure and period after the
    // table is rebuilt.
    const int row = view_->currentRow();
    const int column = view_->currentColumn();
    const Period chosen{PeriodKind::Chosen, civil(from_->date()), civil(to_->date())};
    table_ = statisticsTable(nights_, statisticsPeriods(chosen), tags_,
                             [this](TextId id) { return strings_.load(id).toStdString(); });

    // Blocked so that clearing and refilling do not call showReading for every change; it is
    // called once at the end.
    const QSignalBlocker blocked(view_);
    view_->clear();
    view_->setRowCount(static_cast<int>(table_.rows.size()));
    view_->setColumnCount(static_cast<int>(table_.columns.size()));
    QStringList headers;
    for (const StatisticsColumn& c : table_.columns)
        headers << headerText(c);
    view_->setHorizontalHeaderLabels(headers);
    QStringList labels;
    for (int r = 0; r < view_->rowCount(); ++r) {
        const StatisticsRow& figure = table_.rows[static_cast<std::size_t>(r)];
        labels << QString::fromStdString(figure.label);
        for (int c = 0; c < view_->columnCount(); ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(figure.cells[std::size_t(c)].text));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            view_->setItem(r, c, item);
        }
    }
    view_->setVerticalHeaderLabels(labels);
    view_->resizeColumnsToContents();
    // The old row is clamped to the new row count. A column of -1, meaning no current cell yet,
    // opens on kFirstColumn. Example: row 12 with 10 rows now lands on row 9.
    view_->setCurrentCell(std::clamp(row, 0, view_->rowCount() - 1),
                          column >= 0 ? std::min(column, view_->columnCount() - 1) : kFirstColumn);
    showReading();
}

void StatisticsWindow::clearTable() {
    // table_ is emptied as well, so rebuild, copyTable and changeEvent treat the window as having
    // no table.
    table_ = {};
    const QSignalBlocker blocked(view_);
    view_->clear();
    view_->setRowCount(0);
    view_->setColumnCount(0);
    reading_->clear();
}

void StatisticsWindow::showReading() {
    const int column = view_->currentColumn();
    // No current column, or one beyond the table, leaves the reading line empty.
    if (column < 0 || static_cast<std::size_t>(column) >= table_.columns.size()) {
        reading_->clear();
        return;
    }
    reading_->setText(QString::fromStdString(
        statisticsReading(table_, static_cast<std::size_t>(column),
                          [this](TextId id) { return strings_.load(id).toStdString(); })));
}

QString StatisticsWindow::reading() const {
    return reading_->text();
}

void StatisticsWindow::copyTable() const {
    // An empty table leaves the clipboard as it was.
    if (!table_.columns.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(tabSeparated(table_)));
}

} // namespace dormivo
