#include "CDormivoView.h"

#include "CanvasRule.h"
#include "ChartStyle.h"
#include "DrawNight.h"
#include "NightMarks.h"
#include "PageFont.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace dormivo {

namespace {

// The scroll area the window gives the view until its initial update.
constexpr int kFrameScrollSize = 100;

} // namespace

CDormivoView::CDormivoView(const StringTable& strings, QWidget* parent)
    : QAbstractScrollArea(parent), strings_(strings), canvasWidth_(kInitialCanvasWidth),
      pageLogFont_(pageFont()) {
    setObjectName(QStringLiteral("CDormivoView"));
    updateScrollArea();
}

CDormivoView::~CDormivoView() = default;

void CDormivoView::OnInitialUpdate() {
    canvasWidth_ = kCanvasWidth;
    captions_ = loadChartCaptions(strings_);
    initialised_ = true;
    updateScrollArea();
}

void CDormivoView::SetChartSeries(int bucketCount,
                                  const std::array<std::int32_t, kBucketSlots>& snoreLevels,
                                  int rangeStart, int rangeEnd,
                                  const std::array<MaskText, kBucketSlots>& sensorMaskTexts,
                                  const std::array<std::int32_t, kBucketSlots>& actionStates,
                                  const std::array<std::string, kBucketSlots>& timeLabels) {
    night_.bucketCount = bucketCount;
    night_.rangeStart = rangeStart;
    night_.rangeEnd = rangeEnd;
    night_.snoreLevels = snoreLevels;
    night_.sensorMaskTexts = sensorMaskTexts;
    night_.actionStates = actionStates;
    night_.timeLabels = timeLabels;
}

void CDormivoView::clearNight() {
    night_.bucketCount = 0;
    viewport()->update();
}

void CDormivoView::setPageLogFont(const QFont& font) {
    pageLogFont_ = font;
    viewport()->update();
}

void CDormivoView::setCanvasWidth(int width) {
    canvasWidth_ = width;
    updateScrollArea();
}

int CDormivoView::clientWidth() const {
    return viewport()->width();
}

void CDormivoView::ScrollToPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QPoint CDormivoView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CDormivoView::showRange(bool fullWidth, bool scrollToRange) {
    const CanvasPlacement placement = placeCanvas(canvasWidth_, clientWidth(), night_.rangeStart,
                                                  night_.rangeEnd, fullWidth, scrollToRange);
    setCanvasWidth(placement.canvasWidth);
    if (placement.scrollX)
        ScrollToPosition({*placement.scrollX, 1});
    redrawNow();
}

// The marks are taken from the night the way the drawing takes them, so a
// view that is not on screen, and so not painted, still reports them.
void CDormivoView::redrawNow() {
    const NightMarks marks = chartMarks(night_);
    recordMarks(marks.firstMark, marks.lastMark);
    viewport()->repaint();
}

void CDormivoView::resetMarks() {
    firstMark_ = 0;
    lastMark_ = 0;
}

void CDormivoView::recordMarks(int first, int last) {
    if (firstMark_ == 0)
        firstMark_ = first;
    if (last != 0)
        lastMark_ = last;
}

void CDormivoView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(chartColour::kBackground));
    painter.translate(-scrollPosition());
    const ChartRect client{0, 0, viewport()->width(), viewport()->height()};
    const NightMarks marks =
        DrawNight(painter, client, NightChart{night_, canvasWidth_, pageLogFont_});
    recordMarks(marks.firstMark, marks.lastMark);
}

void CDormivoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollArea();
}

void CDormivoView::scrollContentsBy(int, int) {
    viewport()->update();
}

QSize CDormivoView::scrollSize() const {
    if (!initialised_)
        return {kFrameScrollSize, kFrameScrollSize};
    return {scrollExtent(canvasWidth_), kScrollHeight};
}

void CDormivoView::updateScrollArea() {
    const QSize total = scrollSize();
    const QSize client = viewport()->size();
    QScrollBar* across = horizontalScrollBar();
    across->setRange(0, std::max(0, total.width() - client.width()));
    across->setPageStep(client.width());
    across->setSingleStep(std::max(1, total.width() / 100));
    QScrollBar* down = verticalScrollBar();
    down->setRange(0, std::max(0, total.height() - client.height()));
    down->setPageStep(client.height());
    down->setSingleStep(std::max(1, total.height() / 100));
}

} // namespace dormivo
