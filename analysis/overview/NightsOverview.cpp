/*
 * Shows a chart of many nights for one recording. nightsReading_ reads the nights and reports each
 * one through addNight, and they are collected in nights_. The first night goes to plot_ at once;
 * later ones gather for kDrawInterval and are then passed on together by showArrived, which also
 * works out each night's journal key and fetches its tags from the TagSource the caller supplied.
 * showPlot redraws the chart, the details and the zoom buttons from plot_. open resets all
 * per-recording state and starts a new read, while cancel and close stop the read and report
 * Cancelled.
 */
#include "analysis/overview/NightsOverview.h"

#include "analysis/FigureTexts.h"
#include "analysis/overview/OverviewChartView.h"
#include "analysis/overview/ReadingStrip.h"
#include "platform/StringTable.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <chrono>

namespace dormivo {

namespace {

// How long nights that arrive gather before they are drawn together: each
// drawing works the bars out anew, whatever the nights it adds.
constexpr std::chrono::milliseconds kDrawInterval{100};

// The order must match the items of period_, because the combo index picks the PeriodKind
// directly.
constexpr PeriodKind kPeriods[] = {PeriodKind::Last30Days, PeriodKind::Last90Days,
                                   PeriodKind::Last365Days, PeriodKind::All, PeriodKind::Chosen};
// The order must match the items added to grouping_: per night, per week, per month.
constexpr Grouping kGroupings[] = {Grouping::Day, Grouping::Week, Grouping::Month};

QDate qDate(const CivilDate& date) {
    return QDate(date.year, date.month, date.day);
}

CivilDate civilDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

int localeFirstWeekday() {
    // Qt numbers the days of the week from Monday as 1 to Sunday as 7, the same numbering
    // weekdayOf uses.
    return static_cast<int>(QLocale().firstDayOfWeek());
}

// Texts from the figure formatting are UTF-8, whereas night labels and times go through
// fromLatin1.
QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

NightsOverview::NightsOverview(const StringTable& strings, QWidget* parent)
    : QWidget(parent, Qt::Window), strings_(strings),
      nightsReading_(
          *this,
          OverviewListener{
              .night = [this](const OverviewNight& night) { addNight(night); },
              .progress = [this](int percent) { showProgress(percent); },
              .finished = [this](OverviewOutcome outcome, std::size_t) { showFinished(outcome); }},
          {}) {
    setObjectName(QStringLiteral("NightsOverview"));
    // Single shot, so that each batch of nights is drawn once.
    drawTimer_.setSingleShot(true);
    connect(&drawTimer_, &QTimer::timeout, this, &NightsOverview::showArrived);
    // Day grouping is set first so that it matches the first item of grouping_.
    plot_.setGrouping(Grouping::Day, localeFirstWeekday());

    chart_ = new OverviewChartView(plot_, this);
    chart_->setObjectName(QStringLiteral("overviewChart"));
    chart_->setAccessibleDescription(strings_.load(text::kOverviewKeys));
    connect(chart_, &OverviewChartView::plotChanged, this, &NightsOverview::showPlot);
    connect(chart_, &OverviewChartView::openAsked, this, [this] {
        // Asking to open does nothing unless plot_ has a chosen night.
        if (const auto night = plot_.chosenNight())
            emit nightChosen(static_cast<int>(*night));
    });
    connect(chart_, &OverviewChartView::barHovered, this,
            [this](std::optional<std::size_t> bar, QPoint globalPos) {
                if (bar)
                    QToolTip::showText(globalPos, barTip(*bar), chart_);
                else
                    QToolTip::hideText();
            });
    details_ = new QLabel(this);
    details_->setObjectName(QStringLiteral("overviewDetails"));
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    strip_ = new ReadingStrip(strings_, QStringLiteral("overview"), this);
    connect(strip_, &ReadingStrip::cancelClicked, this, &NightsOverview::cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildChoices());
    layout->addWidget(chart_, 1);
    layout->addWidget(details_);
    layout->addWidget(strip_);

    for (const QKeySequence& keys :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    QWidget* const order[] = {period_, from_,    to_,    grouping_,
                              zoomIn_, zoomOut_, chart_, strip_->cancelButton()};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    chart_->setFocus();
    resize(1000, 600);
    // Drawn once at the end so that the chart, the details and the buttons show the empty plot.
    showPlot();
}

NightsOverview::~NightsOverview() = default;

QLayout* NightsOverview::buildChoices() {
    const auto label = [this](TextId text, QWidget* buddy) {
        auto* l = new QLabel(strings_.load(text), this);
        l->setBuddy(buddy);
        return l;
    };
    period_ = new QComboBox(this);
    period_->setObjectName(QStringLiteral("overviewPeriod"));
    for (const PeriodKind kind : kPeriods)
        period_->addItem(strings_.load(kind == PeriodKind::Chosen
                                           ? text::kOverviewChosenDates
                                           : text::kPeriodTitles[static_cast<int>(kind)]));
    // Index 3 is PeriodKind::All. It is set before currentIndexChanged is connected below, so
    // periodChosen does not run during construction.
    period_->setCurrentIndex(3);
    const auto dateEdit = [this](const char* name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        // The date edits are enabled only when the chosen-dates period is selected.
        edit->setEnabled(false);
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            // Changes to the dates affect the plot only under the chosen-dates period.
            if (kPeriods[period_->currentIndex()] == PeriodKind::Chosen)
                periodChosen();
        });
        return edit;
    };
    from_ = dateEdit("overviewFrom");
    to_ = dateEdit("overviewTo");
    grouping_ = new QComboBox(this);
    grouping_->setObjectName(QStringLiteral("overviewBars"));
    for (const TextId name :
         {text::kOverviewPerNight, text::kOverviewPerWeek, text::kOverviewPerMonth})
        grouping_->addItem(strings_.load(name));
    connect(period_, &QComboBox::currentIndexChanged, this, &NightsOverview::periodChosen);
    connect(grouping_, &QComboBox::currentIndexChanged, this, &NightsOverview::groupingChosen);

    const auto zoomButton = [this](TextId text, const char* name, void (OverviewPlot::*zoom)()) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(strings_.load(text));
        connect(button, &QToolButton::clicked, this, [this, zoom] {
            (plot_.*zoom)();
            // After a zoom, the chart is repainted and the zoom buttons are enabled or disabled
            // again.
            chart_->update();
            showPlot();
        });
        return button;
    };
    zoomIn_ = zoomButton(text::kOverviewZoomIn, "overviewZoomIn", &OverviewPlot::zoomIn);
    zoomOut_ = zoomButton(text::kOverviewZoomOut, "overviewZoomOut", &OverviewPlot::zoomOut);

    auto* row = new QHBoxLayout;
    row->addWidget(label(text::kOverviewPeriodLabel, period_));
    row->addWidget(period_);
    row->addWidget(label(text::kStatisticsFrom, from_));
    row->addWidget(from_);
    row->addWidget(label(text::kStatisticsTo, to_));
    row->addWidget(to_);
    row->addSpacing(16);
    row->addWidget(label(text::kOverviewBarsLabel, grouping_));
    row->addWidget(grouping_);
    row->addStretch(1);
    row->addWidget(zoomIn_);
    row->addWidget(zoomOut_);
    return row;
}

void NightsOverview::open(const QString& path) {
    // Any read still running is stopped before the state of the previous recording is cleared.
    nightsReading_.cancel();
    path_ = path;
    setWindowTitle(strings_.load(text::kNightsOverviewTitle).arg(QDir::toNativeSeparators(path)));
    drawTimer_.stop();
    nights_.clear();
    keys_.clear();
    labelsSeen_.clear();
    tags_.clear();
    // With shown_ at 0, the first night of the new read is drawn at once.
    shown_ = 0;
    plot_.clear();
    showPeriodDays();
    showPlot();
    running_ = true;
    strip_->showStarted();
    nightsReading_.start(path);
}

void NightsOverview::cancel() {
    nightsReading_.cancel();
    // running_ makes sure Cancelled is reported only while a read is going on, and only once.
    if (running_)
        showFinished(OverviewOutcome::Cancelled);
}

void NightsOverview::closeEvent(QCloseEvent* event) {
    cancel();
    QToolTip::hideText();
    QWidget::closeEvent(event);
}

void NightsOverview::changeEvent(QEvent* event) {
    // Tags are fetched again whenever the window becomes active, so journal edits made in another
    // window show up.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        refreshTags();
    QWidget::changeEvent(event);
}

void NightsOverview::setTagSource(TagSource source) {
    tagSource_ = std::move(source);
    refreshTags();
}

void NightsOverview::refreshTags() {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        tags_[i] = tagSource_ ? tagSource_(keys_[i]) : QStringList();
    showPlot();
}

void NightsOverview::addNight(OverviewNight night) {
    nights_.push_back(std::move(night));
    // The first night is drawn at once, those that follow in batches.
    if (shown_ == 0)
        showArrived();
    else if (!drawTimer_.isActive())
        drawTimer_.start(kDrawInterval);
}

void NightsOverview::showArrived() {
    drawTimer_.stop();
    // There is nothing to do when every night has been drawn already, for example when
    // showFinished has just drawn the last batch.
    if (shown_ == nights_.size())
        return;
    std::vector<DatedNight> arrived;
    for (std::size_t i = shown_; i < nights_.size(); ++i) {
        const OverviewNight& night = nights_[i];
        arrived.push_back({night.index, night.day, night.figures});
        // Two nights of one label are told apart as the journal tells them.
        keys_.push_back({night.label, labelsSeen_[night.label]++});
        tags_.push_back(tagSource_ ? tagSource_(keys_.back()) : QStringList());
    }
    shown_ = nights_.size();
    plot_.addNights(arrived);
    // New nights can move the period's days, so the date pickers are filled again.
    showPeriodDays();
    showPlot();
    strip_->showNightsRead(shown_);
}

void NightsOverview::periodChosen() {
    const PeriodKind kind = kPeriods[period_->currentIndex()];
    const bool chosen = kind == PeriodKind::Chosen;
    from_->setEnabled(chosen);
    to_->setEnabled(chosen);
    Period period{kind, {}, {}};
    if (chosen) {
        // min and max give a valid range even when "from" is set after "to".
        period.from = civilDate(std::min(from_->date(), to_->date()));
        period.to = civilDate(std::max(from_->date(), to_->date()));
    }
    plot_.setPeriod(period);
    showPeriodDays();
    showPlot();
}

void NightsOverview::groupingChosen() {
    plot_.setGrouping(kGroupings[grouping_->currentIndex()], localeFirstWeekday());
    showPlot();
}

// The date pickers show the days of the period chosen by name, ready to be
// changed into a range of one's own.
void NightsOverview::showPeriodDays() {
    // Under the chosen-dates period the user's own dates are left alone.
    if (plot_.period().kind == PeriodKind::Chosen)
        return;
    const PeriodDays& days = plot_.periodDays();
    for (auto [edit, day] : {std::pair{from_, days.first}, std::pair{to_, days.last}}) {
        if (!day)
            continue;
        // Signals are blocked so that filling in the dates does not call periodChosen.
        const QSignalBlocker quiet(edit);
        edit->setDate(qDate(*day));
    }
}

void NightsOverview::showPlot() {
    std::vector<bool> tagged(tags_.size());
    // A night is marked as tagged when it has at least one tag.
    for (std::size_t i = 0; i < tags_.size(); ++i)
        tagged[i] = !tags_[i].isEmpty();
    chart_->setPicture(overviewTexts(strings_, plot_.grouping()), std::move(tagged));
    details_->setText(details());
    zoomIn_->setEnabled(plot_.hasDays() && plot_.window().canZoomIn());
    zoomOut_->setEnabled(plot_.hasDays() && plot_.window().canZoomOut());
}

QString NightsOverview::barName(const OverviewBar& bar) const {
    const QString first = utf8(CivilDate::fromDayNumber(bar.firstDay).text());
    switch (plot_.grouping()) {
    case Grouping::Day:
        break;
    case Grouping::Week:
        return strings_.load(text::kOverviewWeekOf).arg(first);
    case Grouping::Month:
        return first.left(7);
    }
    return first;
}

QString NightsOverview::details() const {
    const auto chosen = plot_.chosenBar();
    // When no bar is chosen, the text is empty if no nights exist at all, and the no-nights
    // message otherwise.
    if (!chosen)
        return plot_.nights().empty() ? QString() : strings_.load(text::kOverviewNoNights);
    const TextLoader load = [this](TextId id) { return strings_.load(id).toStdString(); };
    const OverviewBar& bar = plot_.bars()[*chosen];
    const PeriodStatistics& s = bar.statistics;
    QString line =
        strings_.load(text::kOverviewDetails)
            .arg(barName(bar))
            .arg(s.nights)
            .arg(utf8(hoursMinutesText(s.onPillowSeconds)),
                 utf8(hoursMinutesText(s.snoringSeconds)),
                 utf8(perHourText(s.snoringPerHour, load)), utf8(hoursMinutesText(s.tasSeconds)),
                 s.nightsWithFigures > 0 ? utf8(hoursMinutesText(s.tpaSeconds))
                                         : QString::fromLatin1(kNoFigure),
                 utf8(percentText(s.meanEffectiveness)));
    const TrendValues& trend = plot_.lines()[*chosen];
    // The moving average is added only for bars of single days, and only when at least one of its
    // values exists.
    if (plot_.grouping() == Grouping::Day && (trend.snoringPerHour || trend.effectiveness))
        line += QStringLiteral("; ") + strings_.load(text::kOverviewDetailsTrend)
                                           .arg(utf8(perHourText(trend.snoringPerHour, load)),
                                                utf8(percentText(trend.effectiveness)));
    const std::size_t night = *plot_.chosenNight();
    // A bar holding several nights says which of them is chosen, counted from 1, and what its
    // label is.
    if (bar.positions.size() > 1)
        line += u'\n' + strings_.load(text::kOverviewDetailsNight)
                            .arg(plot_.chosenBlock() + 1)
                            .arg(bar.positions.size())
                            .arg(QString::fromLatin1(nights_[night].label));
    // The bounds check covers a chosen night that has no tag entry yet.
    if (night < tags_.size() && !tags_[night].isEmpty())
        line +=
            u'\n' +
            strings_.load(text::kOverviewDetailsTags).arg(tags_[night].join(QStringLiteral(", ")));
    return line;
}

QString NightsOverview::nightTip(std::size_t index) const {
    const OverviewNight& night = nights_.at(index);
    // When both times are empty, a dash is shown for each.
    const bool range = !night.figures.startTime.empty() || !night.figures.endTime.empty();
    QString tip =
        strings_.load(text::kOverviewNightTip)
            .arg(QString::fromLatin1(night.label),
                 range ? QString::fromLatin1(night.figures.startTime) : QStringLiteral("-"),
                 range ? QString::fromLatin1(night.figures.endTime) : QStringLiteral("-"),
                 utf8(night.texts.tas), utf8(night.texts.tpa), utf8(night.texts.er));
    if (night.figures.status != NightStatus::Ok)
        tip += u'\n' + QString::fromLatin1(nightStatusMessage(night.figures.status));
    if (index < tags_.size() && !tags_[index].isEmpty())
        tip +=
            u'\n' +
            strings_.load(text::kOverviewDetailsTags).arg(tags_[index].join(QStringLiteral(", ")));
    return tip;
}

QString NightsOverview::barTip(std::size_t bar) const {
    const OverviewBar& b = plot_.bars().at(bar);
    QStringList parts{barName(b)};
    for (const std::size_t position : b.positions)
        parts.append(nightTip(position));
    return parts.join(QStringLiteral("\n\n"));
}

void NightsOverview::showProgress(int percent) {
    strip_->showProgress(percent);
}

void NightsOverview::showFinished(OverviewOutcome outcome) {
    // The last gathered nights are drawn, and the timer stopped, before the read is reported as
    // finished.
    showArrived();
    running_ = false;
    strip_->showFinished(outcome, path_, nights_.size());
    emit finished(outcome);
}

} // namespace dormivo
