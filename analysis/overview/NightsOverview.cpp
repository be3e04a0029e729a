#include "analysis/overview/NightsOverview.h"

#include "platform/FixedTexts.h"
#include "platform/StringTable.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScatterSeries>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace dormivo {

namespace {

const QColor kTasColour(214, 96, 77);
const QColor kTpaColour(67, 147, 195);
const QColor kEffectivenessColour(27, 120, 55);
const QColor kNoFiguresColour(120, 120, 120);

// A night's mark covers nearly all of its date's width.
constexpr double kMarkHalfWidth = 0.45;

// How long nights that arrive gather before they are drawn together: each
// drawing updates every series once, whatever the nights it adds.
constexpr std::chrono::milliseconds kDrawInterval{100};

// Past this many nights the dates stand upright, so that each keeps its width.
constexpr std::size_t kUprightDatesFrom = 12;
// Upright dates side by side that a window of usual width holds legibly; with
// more nights only every second, third, ... night is dated.
constexpr std::size_t kMostDates = 40;

} // namespace

NightsOverview::NightsOverview(const StringTable& strings, QWidget* parent)
    : QWidget(parent, Qt::Window), strings_(strings),
      worker_(OverviewListener{
          .night = [this](const OverviewNight& night) { post([this, night] { addNight(night); }); },
          .progress = [this](int percent) { post([this, percent] { showProgress(percent); }); },
          .finished = [this](OverviewOutcome outcome,
                             std::size_t) { post([this, outcome] { showFinished(outcome); }); }}) {
    setObjectName(QStringLiteral("NightsOverview"));
    drawTimer_.setSingleShot(true);
    connect(&drawTimer_, &QTimer::timeout, this, &NightsOverview::showArrived);
    view_ = new QChartView(buildChart(), this);
    view_->setObjectName(QStringLiteral("overviewChart"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->viewport()->setMouseTracking(true);
    view_->viewport()->installEventFilter(this);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("overviewProgress"));
    progress_->setRange(0, 100);
    cancel_ = new QPushButton(strings_.load(text::kOverviewCancel), this);
    cancel_->setObjectName(QStringLiteral("overviewCancel"));
    connect(cancel_, &QPushButton::clicked, this, &NightsOverview::cancel);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("overviewStatus"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(status_, 1);
    bottom->addWidget(progress_);
    bottom->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);
    resize(1000, 560);
}

NightsOverview::~NightsOverview() {
    worker_.cancel();
    worker_.wait();
}

template <typename Call> void NightsOverview::post(Call call) {
    QMetaObject::invokeMethod(
        this,
        [this, call = std::move(call), run = run_.load()] {
            if (run == run_)
                call();
        },
        Qt::QueuedConnection);
}

QChart* NightsOverview::buildChart() {
    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignTop);

    // Nights stand at 0, 1, 2, ... and only some of them carry their date, so
    // that a year of nights keeps legible dates.
    dateAxis_ = new QCategoryAxis;
    dateAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dateAxis_->setRange(-0.5, 0.5);
    dateAxis_->setGridLineVisible(false);
    timeAxis_ = new QValueAxis;
    timeAxis_->setLabelFormat(QStringLiteral("%d"));
    timeAxis_->setRange(0, 10);
    percentAxis_ = new QValueAxis;
    percentAxis_->setRange(0, 100);
    percentAxis_->setTickCount(6);
    percentAxis_->setLabelFormat(QStringLiteral("%d%%"));
    // The marks of nights without figures fill the plot's height whatever
    // the times, on an axis of their own that is never shown.
    auto* markAxis = new QValueAxis;
    markAxis->setRange(0, 1);
    chart_->addAxis(dateAxis_, Qt::AlignBottom);
    chart_->addAxis(timeAxis_, Qt::AlignLeft);
    chart_->addAxis(percentAxis_, Qt::AlignRight);
    chart_->addAxis(markAxis, Qt::AlignLeft);
    markAxis->hide();

    // A bar series of its own would share each date's width with the
    // figures' bars; an area of steps lies behind them instead.
    noFiguresEdge_ = new QLineSeries(chart_); // the area does not own its edge
    noFigures_ = new QAreaSeries(noFiguresEdge_);
    noFigures_->setName(strings_.load(text::kOverviewNoFigures));
    noFigures_->setBrush(QBrush(kNoFiguresColour, Qt::BDiagPattern));
    noFigures_->setPen(QPen(kNoFiguresColour, 1));
    chart_->addSeries(noFigures_);
    noFigures_->attachAxis(dateAxis_);
    noFigures_->attachAxis(markAxis);

    tas_ = new QBarSet(strings_.load(text::kOverviewTasSeries));
    tas_->setColor(kTasColour);
    tpa_ = new QBarSet(strings_.load(text::kOverviewTpaSeries));
    tpa_->setColor(kTpaColour);
    auto* bars = new QBarSeries;
    bars->setBarWidth(0.7);
    bars->append(tas_);
    bars->append(tpa_);
    chart_->addSeries(bars);
    bars->attachAxis(dateAxis_);
    bars->attachAxis(timeAxis_);

    points_ = new QScatterSeries;
    points_->setName(strings_.load(text::kOverviewEffectivenessSeries));
    points_->setColor(kEffectivenessColour);
    points_->setBorderColor(Qt::white);
    points_->setMarkerSize(9);
    chart_->addSeries(points_);
    points_->attachAxis(dateAxis_);
    points_->attachAxis(percentAxis_);
    return chart_;
}

void NightsOverview::open(const QString& path) {
    worker_.cancel();
    worker_.wait();
    ++run_;
    path_ = path;
    setWindowTitle(strings_.load(text::kNightsOverviewTitle).arg(QDir::toNativeSeparators(path)));
    clearChart();
    running_ = true;
    progress_->setValue(0);
    progress_->show();
    cancel_->setEnabled(true);
    cancel_->show();
    status_->setText(strings_.load(text::kOverviewReading).arg(0));
    worker_.start(QFile::encodeName(path).toStdString());
}

void NightsOverview::cancel() {
    worker_.cancel();
    cancel_->setEnabled(false);
}

void NightsOverview::closeEvent(QCloseEvent* event) {
    cancel();
    QWidget::closeEvent(event);
}

void NightsOverview::clearChart() {
    drawTimer_.stop();
    nights_.clear();
    shown_ = 0;
    dates_.clear();
    dateNames_.clear();
    maxMinutes_ = 0;
    showDates();
    timeAxis_->setRange(0, 10);
    for (QBarSet* set : {tas_, tpa_})
        set->remove(0, set->count());
    noFiguresEdge_->clear();
    points_->clear();
    marks_.clear();
    effectivenessPoints_.clear();
    piece_.clear();
    for (QLineSeries* segment : segments_) {
        chart_->removeSeries(segment);
        delete segment;
    }
    segments_.clear();
    segment_ = nullptr;
}

void NightsOverview::addNight(const OverviewNight& night) {
    nights_.push_back(night);
    // Each change lays the whole chart out anew: the nights that arrive
    // meanwhile are drawn together, the first at once.
    if (shown_ == 0)
        showArrived();
    else if (!drawTimer_.isActive())
        drawTimer_.start(kDrawInterval);
}

void NightsOverview::showArrived() {
    drawTimer_.stop();
    if (shown_ == nights_.size())
        return;
    // Each series takes its whole list in one call: appending restyles every
    // point it already holds once for each point appended.
    QList<qreal> tas;
    QList<qreal> tpa;
    const auto endPiece = [&] {
        if (!piece_.isEmpty())
            lineSegment()->replace(piece_);
    };
    for (std::size_t i = shown_; i < nights_.size(); ++i) {
        const OverviewNight& night = nights_[i];
        // Categories are names and must differ: a second night of a date says which.
        const QString date = QString::fromLatin1(night.date);
        const int sameDate = ++dates_[date];
        dateNames_.push_back(sameDate == 1 ? date
                                           : QStringLiteral("%1 (%2)").arg(date).arg(sameDate));
        tas.append(night.shown.tas / 60.0);
        tpa.append(night.shown.tpa.value_or(0) / 60.0);
        maxMinutes_ = std::max({maxMinutes_, tas.back(), tpa.back()});
        const double x = static_cast<double>(i);
        if (!night.hasFigures()) {
            marks_.append({{x - kMarkHalfWidth, 0},
                           {x - kMarkHalfWidth, 1},
                           {x + kMarkHalfWidth, 1},
                           {x + kMarkHalfWidth, 0}});
            // The line breaks here: the next night with figures starts a piece.
            endPiece();
            piece_.clear();
            segment_ = nullptr;
            continue;
        }
        effectivenessPoints_.append({x, *night.shown.er});
        piece_.append(effectivenessPoints_.back());
    }
    endPiece();
    shown_ = nights_.size();

    showDates();
    timeAxis_->setRange(0, std::max(10.0, maxMinutes_ * 1.05));
    timeAxis_->applyNiceNumbers();
    tas_->append(tas);
    tpa_->append(tpa);
    noFiguresEdge_->replace(marks_);
    points_->replace(effectivenessPoints_);
    status_->setText(strings_.load(text::kOverviewReading).arg(shown_));
}

void NightsOverview::showDates() {
    for (const QString& label : dateAxis_->categoriesLabels())
        dateAxis_->remove(label);
    const std::size_t step = std::max<std::size_t>(1, (shown_ + kMostDates - 1) / kMostDates);
    for (std::size_t i = 0; i < shown_; i += step)
        dateAxis_->append(dateNames_[i], static_cast<double>(i));
    dateAxis_->setRange(-0.5, std::max<double>(0.5, static_cast<double>(shown_) - 0.5));
    dateAxis_->setLabelsAngle(shown_ > kUprightDatesFrom ? -90 : 0);
}

QLineSeries* NightsOverview::lineSegment() {
    if (segment_)
        return segment_;
    segment_ = new QLineSeries;
    segment_->setPen(QPen(kEffectivenessColour, 2));
    chart_->addSeries(segment_);
    segment_->attachAxis(dateAxis_);
    segment_->attachAxis(percentAxis_);
    for (QLegendMarker* marker : chart_->legend()->markers(segment_))
        marker->setVisible(false);
    segments_.push_back(segment_);
    return segment_;
}

void NightsOverview::showProgress(int percent) {
    progress_->setValue(percent);
}

void NightsOverview::showFinished(OverviewOutcome outcome) {
    showArrived();
    running_ = false;
    cancel_->setEnabled(false);
    switch (outcome) {
    case OverviewOutcome::Done:
        progress_->hide();
        cancel_->hide();
        status_->setText(strings_.load(text::kRecordingStatus)
                             .arg(QDir::toNativeSeparators(path_))
                             .arg(nights_.size()));
        break;
    case OverviewOutcome::Cancelled:
        status_->setText(strings_.load(text::kOverviewCancelled).arg(nights_.size()));
        break;
    case OverviewOutcome::CannotRead:
        status_->setText(QString::fromLatin1(fixed::kNoFileData));
        break;
    }
    emit finished(outcome);
}

QString NightsOverview::nightTip(std::size_t index) const {
    const OverviewNight& night = nights_.at(index);
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    const bool range = !night.figures.startTime.empty() || !night.figures.endTime.empty();
    QString tip =
        strings_.load(text::kOverviewNightTip)
            .arg(QString::fromLatin1(night.label),
                 range ? QString::fromLatin1(night.figures.startTime) : QStringLiteral("-"),
                 range ? QString::fromLatin1(night.figures.endTime) : QStringLiteral("-"),
                 text(night.texts.tas), text(night.texts.tpa), text(night.texts.er));
    if (night.figures.status != NightStatus::Ok)
        tip += u'\n' + QString::fromLatin1(nightStatusMessage(night.figures.status));
    return tip;
}

int NightsOverview::nightAt(QPoint viewportPos) const {
    const QPointF inChart = chart_->mapFromScene(view_->mapToScene(viewportPos));
    if (shown_ == 0 || !chart_->plotArea().contains(inChart))
        return -1;
    const double x = chart_->mapToValue(inChart, points_).x();
    const long index = std::lround(x);
    if (index < 0 || index >= static_cast<long>(shown_))
        return -1;
    return static_cast<int>(index);
}

bool NightsOverview::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_->viewport())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int index = nightAt(mouse->position().toPoint());
        if (index < 0)
            QToolTip::hideText();
        else
            QToolTip::showText(mouse->globalPosition().toPoint(), nightTip(std::size_t(index)),
                               view_->viewport());
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const int index = nightAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index >= 0) {
            emit nightChosen(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace dormivo
