/*
 * A horizontally scrolling view that draws one night's chart, reports the bucket under the pointer
 * and any dragged bucket range to pointer_, and prints or copies what it shows. night_ holds a
 * copy of the night's series, and canvasWidth_ sets how far the view scrolls. Until
 * OnInitialUpdate runs, the scroll area stays a fixed square whatever the canvas width. showChart
 * is the usual entry: it copies the series, sets the spoken description, resizes and scrolls the
 * canvas, then repaints at once. Mouse and key events share dragFrom_, which is set only while a
 * left-button drag is running.
 */
#include "charts/CDormivoView.h"

#include "analysis/AnalysisFlow.h"
#include "charts/BucketReadout.h"
#include "charts/ChartPointer.h"
#include "charts/ChartStyle.h"
#include "charts/DrawNight.h"
#include "charts/NightPage.h"
#include "charts/NightPrinter.h"
#include "charts/PrintedPage.h"
#include "charts/ReadoutText.h"
#include "layout/CanvasRule.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "ui/PageFont.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QRubberBand>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace dormivo {

namespace {

// The scroll area the window gives the view until its initial update.
constexpr int kFrameScrollSize = 100;

} // namespace

// The printer's callback sends every page back to printPage, so printing, preview and setup all
// draw through this view.
CDormivoView::CDormivoView(const StringTable& strings, QWidget* parent)
    : QAbstractScrollArea(parent), strings_(strings), canvasWidth_(kInitialCanvasWidth),
      pageLogFont_(pageFont()),
      printer_(new NightPrinter([this](QPrinter& printer) { printPage(printer); }, this)),
      rubberBand_(new QRubberBand(QRubberBand::Rectangle, viewport())) {
    setObjectName(QStringLiteral("CDormivoView"));
    setAccessibleName(strings_.load(text::kChartName));
    // Move events then arrive with no button held, which the hover readout in mouseMoveEvent
    // needs.
    viewport()->setMouseTracking(true);
    // The bar stays when the whole night fits, so the rows keep their place.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    updateScrollArea();
}

CDormivoView::~CDormivoView() = default;

// From here scrollSize follows canvasWidth_ instead of the fixed frame size.
void CDormivoView::OnInitialUpdate() {
    canvasWidth_ = kCanvasWidth;
    captions_ = loadChartCaptions(strings_);
    initialised_ = true;
    updateScrollArea();
}

// Copies the arrays into night_ but neither repaints nor resizes; showChart does both afterwards.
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

// Only the count is reset. Hover readout and drags check bucketCount, so both are ignored until
// the next night arrives.
void CDormivoView::clearNight() {
    night_.bucketCount = 0;
    setAccessibleDescription(QString());
    viewport()->update();
}

// request.night is dereferenced with no check, so the caller must always supply a night.
void CDormivoView::showChart(const ChartRequest& request) {
    const NightBuckets& night = *request.night;
    SetChartSeries(night.bucketCount, night.snoreLevels, request.rangeStart, request.rangeEnd,
                   night.sensorMaskTexts, night.actionStates, night.timeLabels);
    footerTexts_ = dormivo::footerTexts(request.texts);
    // What a screen reader says of the chart: the night, its range and the
    // range's figures, as the printed footer gives them.
    const PrintedPage footer{captions_, footerTexts_, QString(), QSize()};
    const auto said = [&](FooterText line) { return footerLineText(footer, line); };
    setAccessibleDescription(strings_.load(text::kChartDescription)
                                 .arg(said(FooterText::Night), said(FooterText::Start),
                                      said(FooterText::End), said(FooterText::Tas),
                                      said(FooterText::Tpa), said(FooterText::Er)));
    // The width is set before scrolling because the scroll bar clamps its value to the current
    // range. A position past the old canvas's end would otherwise be cut short.
    setCanvasWidth(request.canvasWidth);
    if (request.scrollX)
        ScrollToPosition({*request.scrollX, 1});
    // repaint draws now rather than queueing, so the pointer readout below works from the new
    // night and scale.
    viewport()->repaint();
    // The night or its scale changed under a resting pointer.
    if (viewport()->underMouse())
        reportBucketAt(viewport()->mapFromGlobal(QCursor::pos()).x());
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

// Each bar clamps its value to its range, so an out-of-range position lands on the nearest end.
void CDormivoView::ScrollToPosition(QPoint position) {
    horizontalScrollBar()->setValue(position.x());
    verticalScrollBar()->setValue(position.y());
}

QPoint CDormivoView::scrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QPrinter& CDormivoView::printer() {
    return printer_->printer();
}

void CDormivoView::filePrint() {
    printer_->print(this);
}

void CDormivoView::filePrintPreview() {
    printer_->preview(this);
}

void CDormivoView::filePrintSetup() {
    printer_->setup(this);
}

QPageSize CDormivoView::paper() {
    return printer().pageLayout().pageSize();
}

// The page is laid out on the primary screen's height and for the chart as
// this view shows it.
void CDormivoView::printPage(QPrinter& printer) {
    // If the printer cannot be opened, nothing is drawn. The page is laid out from the viewport's
    // size, and with no primary screen an empty screen size is passed.
    QPainter page;
    if (!page.begin(&printer))
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const PrintedPage printing{captions_, footerTexts_, QString::fromLatin1(kVersionLine),
                               screen ? screen->geometry().size() : QSize()};
    printNightPage(page, {0, 0, viewport()->width(), viewport()->height()},
                   NightChart{night_, canvasWidth_, pageLogFont_}, printing);
}

// A chart has nothing to cut or paste: only Copy acts, and the other two
// stay disabled.
std::unique_ptr<QMenu> CDormivoView::createContextMenu() {
    auto menu = std::make_unique<QMenu>(this);
    menu->setObjectName(QStringLiteral("menu119"));
    const struct {
        TextId text;
        const char* name;
        bool copies;
    } commands[] = {{text::kCutCommand, "cmd57635", false},
                    {text::kCopyCommand, "cmd57634", true},
                    {text::kPasteCommand, "cmd57637", false}};
    for (const auto& command : commands) {
        QAction* action = menu->addAction(strings_.load(command.text));
        action->setObjectName(QString::fromLatin1(command.name));
        action->setEnabled(command.copies);
        if (command.copies)
            connect(action, &QAction::triggered, this, &CDormivoView::copyChart);
    }
    // Actions added to the view itself follow the three edit commands, after a separator.
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    return menu;
}

void CDormivoView::copyChart() {
    QGuiApplication::clipboard()->setImage(viewport()->grab().toImage());
}

void CDormivoView::contextMenuEvent(QContextMenuEvent* event) {
    // The menu lives only for exec, and the unique_ptr deletes it once a choice is made or it
    // closes.
    createContextMenu()->exec(event->globalPos());
}

int CDormivoView::bucketAt(int viewX, bool* onPlot) const {
    // The viewport x is combined with the horizontal scroll offset, so the bucket found is on the
    // whole canvas. onPlot may be null when the caller needs only the bucket.
    const PointerBucket at = pointerBucket(viewX, scrollPosition().x(), canvasWidth_);
    if (onPlot)
        *onPlot = at.onPlot;
    return at.bucket;
}

void CDormivoView::reportBucketAt(int viewX) {
    bool onPlot = false;
    const int bucket = bucketAt(viewX, &onPlot);
    if (!pointer_)
        return;
    // A pointer off the plot, or over an empty night, clears the readout instead of showing a
    // bucket.
    if (onPlot && night_.bucketCount > 0)
        pointer_->bucketHovered(readoutText(strings_, readBucket(night_, bucket)));
    else
        pointer_->hoverLeft();
}

bool CDormivoView::viewportEvent(QEvent* event) {
    // Clears the readout when the pointer leaves, then lets the base class handle the event as
    // usual.
    if (event->type() == QEvent::Leave && pointer_)
        pointer_->hoverLeft();
    return QAbstractScrollArea::viewportEvent(event);
}

// A press only starts a drag; the range is chosen when it ends, so a click
// that does not move chooses nothing.
void CDormivoView::mousePressEvent(QMouseEvent* event) {
    // Other buttons, and presses on an empty night, go to the base class and start no drag.
    if (event->button() != Qt::LeftButton || night_.bucketCount < 1) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    dragFrom_ = bucketAt(x);
    dragPressX_ = x;
    // Escape must reach the view while the drag runs.
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

bool CDormivoView::dragMoved(int viewX) const {
    // For example, with a drag distance of 10, a press at x 100 and a release at 108 differ by 8,
    // so the release chooses no range.
    return std::abs(viewX - dragPressX_) >= QApplication::startDragDistance();
}

void CDormivoView::mouseMoveEvent(QMouseEvent* event) {
    const int x = event->position().toPoint().x();
    reportBucketAt(x);
    // The band spans from the press to the pointer across the full height, and it only appears
    // once the drag distance is passed.
    if (dragFrom_ && dragMoved(x)) {
        rubberBand_->setGeometry(QRect(QPoint(std::min(x, dragPressX_), 0),
                                       QPoint(std::max(x, dragPressX_), viewport()->height() - 1)));
        rubberBand_->show();
    }
}

void CDormivoView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragFrom_) {
        QAbstractScrollArea::mouseReleaseEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    // The start is read before endDrag resets dragFrom_.
    const int from = *dragFrom_;
    const bool moved = dragMoved(x);
    endDrag();
    if (moved && pointer_)
        pointer_->rangeDragged(from, bucketAt(x));
}

void CDormivoView::keyPressEvent(QKeyEvent* event) {
    // Escape cancels a running drag without reporting a range. Without a drag, the key goes to the
    // base class.
    if (event->key() == Qt::Key_Escape && dragFrom_) {
        endDrag();
        event->accept();
        return;
    }
    // What the context menu's Copy offers.
    if (event->matches(QKeySequence::Copy)) {
        copyChart();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The chart scrolls only across, so the wheel moves it along the night.
void CDormivoView::wheelEvent(QWheelEvent* event) {
    // The wheel event, vertical turns included, goes to the horizontal bar.
    QCoreApplication::sendEvent(horizontalScrollBar(), event);
}

void CDormivoView::endDrag() {
    dragFrom_.reset();
    rubberBand_->hide();
}

void CDormivoView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(chartColour::kBackground));
    // The painter is shifted back by the scroll offset, so DrawNight draws in canvas coordinates
    // and the viewport shows the scrolled part.
    painter.translate(-scrollPosition());
    const ChartRect client{0, 0, viewport()->width(), viewport()->height()};
    DrawNight(painter, client, NightChart{night_, canvasWidth_, pageLogFont_});
}

void CDormivoView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollArea();
}

// Nothing is moved pixel by pixel; paintEvent redraws everything from the new scroll values.
void CDormivoView::scrollContentsBy(int, int) {
    viewport()->update();
}

QSize CDormivoView::scrollSize() const {
    if (!initialised_)
        return {kFrameScrollSize, kFrameScrollSize};
    return {scrollExtent(canvasWidth_), kScrollHeight};
}

// Called after every resize and width change. For example, a total width of 2000 in a 500-wide
// viewport gives a range of 0 to 1500, a page step of 500 and a single step of 20. A canvas
// narrower than the viewport gives range 0.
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
