/*
 * Draws an OverviewPlot held by reference and turns keys, clicks, drags and the wheel into the
 * plot's moves, choices, zooms and pans. Each handler changes the plot and then calls changed(),
 * which repaints and emits plotChanged. Every paint and every hit test builds a fresh
 * OverviewScale from the current rect and font, so the geometry follows resizes without any stored
 * layout. A drag keeps its start point and the whole days already panned, so each mouse move pans
 * only the difference.
 */
#include "analysis/overview/OverviewChartView.h"

#include "analysis/overview/OverviewPlot.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace dormivo {

OverviewChartView::OverviewChartView(OverviewPlot& plot, QWidget* parent)
    : QWidget(parent), plot_(plot) {
    setFocusPolicy(Qt::StrongFocus);
    // Tracking delivers mouse moves with no button held, which barHovered needs.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(320, 200);
}

void OverviewChartView::setPicture(const OverviewTexts& texts, std::vector<bool> tagged) {
    texts_ = texts;
    tagged_ = std::move(tagged);
    update();
}

OverviewPicture OverviewChartView::picture(bool focused) const {
    // The screen always marks the chosen bar; only the focus varies.
    return {&plot_, texts_, tagged_, true, focused};
}

OverviewScale OverviewChartView::scale() const {
    // Rebuilt on each call, so hit tests match the size and font of the moment.
    return overviewScale(rect(), font(), this, picture(false));
}

std::optional<int> OverviewChartView::dayAt(QPoint pos) const {
    const OverviewScale s = scale();
    // Points over the legend or axis labels, above or below the plot, give no day.
    if (!plot_.hasDays() || pos.y() < s.plot().top || pos.y() >= s.plot().bottom)
        return std::nullopt;
    return s.dayAt(pos.x());
}

std::optional<std::size_t> OverviewChartView::barAt(QPoint pos) const {
    const auto day = dayAt(pos);
    return day ? plot_.barAt(*day) : std::nullopt;
}

QPoint OverviewChartView::barCentre(std::size_t bar) const {
    const OverviewScale s = scale();
    const OverviewBar& b = plot_.bars().at(bar);
    // Spans from the left edge of the first day to the left edge of the day after the last. With
    // left 40, first day 0 and 10 px per day, a bar over days 3..9 runs from 70 to 140, so its
    // centre is 105.
    const double x = (s.x(b.firstDay) + s.x(b.lastDay + 1)) / 2;
    return {static_cast<int>(x), (s.plot().top + s.plot().bottom) / 2};
}

void OverviewChartView::changed() {
    update();
    emit plotChanged();
}

void OverviewChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Focus changes the drawing, which is why focusIn and focusOut repaint.
    drawOverview(painter, rect(), picture(hasFocus()));
}

void OverviewChartView::keyPressEvent(QKeyEvent* event) {
    using Move = OverviewPlot::Move;
    std::optional<Move> move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = Move::Previous;
        break;
    case Qt::Key_Right:
        move = Move::Next;
        break;
    case Qt::Key_Home:
        move = Move::First;
        break;
    case Qt::Key_End:
        move = Move::Last;
        break;
    case Qt::Key_PageUp:
        move = Move::PageBack;
        break;
    case Qt::Key_PageDown:
        move = Move::PageForward;
        break;
    case Qt::Key_Up:
        move = Move::BlockBefore;
        break;
    case Qt::Key_Down:
        move = Move::BlockAfter;
        break;
    case Qt::Key_Plus:
    // = zooms in as + does.
    case Qt::Key_Equal:
        plot_.zoomIn();
        changed();
        return;
    case Qt::Key_Minus:
        plot_.zoomOut();
        changed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Nothing opens while no night is chosen.
        if (plot_.chosenNight())
            emit openAsked();
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Only a move that leads somewhere repaints and emits.
    if (plot_.move(*move))
        changed();
}

void OverviewChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragFrom_ = event->position().toPoint();
    draggedDays_ = 0;
    // A press off any bar still starts a drag.
    if (const auto bar = barAt(*dragFrom_)) {
        plot_.chooseBar(*bar);
        changed();
    }
}

void OverviewChartView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (dragFrom_ && (event->buttons() & Qt::LeftButton)) {
        // Dragging to the right brings earlier days into view.
        const int days =
            static_cast<int>(std::lround((dragFrom_->x() - pos.x()) / scale().pixelsPerDay()));
        // lround rounds halves away from zero. At 10 px per day, a drag from x 500 to 530 gives -3
        // and pans -3; moving on to 535 gives -3.5, rounded to -4, so it pans one more day.
        if (days != draggedDays_) {
            plot_.pan(days - draggedDays_);
            draggedDays_ = days;
            changed();
        }
        return;
    }
    // No hover reports while a drag runs.
    emit barHovered(barAt(pos), event->globalPosition().toPoint());
}

void OverviewChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragFrom_.reset();
    QWidget::mouseReleaseEvent(event);
}

void OverviewChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto bar = barAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !bar) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Choosing anew would reset the block to 0, so the same bar keeps the night picked within it.
    if (plot_.chosenBar() != bar)
        plot_.chooseBar(*bar);
    changed();
    emit openAsked();
}

void OverviewChartView::wheelEvent(QWheelEvent* event) {
    // A delta of 240 gives 2 steps; smaller partial deltas give 0 and the event is ignored.
    const int steps = event->angleDelta().y() / QWheelEvent::DefaultDeltasPerStep;
    if (steps == 0 || !plot_.hasDays()) {
        event->ignore();
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // A step pans an eighth of the days shown.
        plot_.pan(-steps * std::max(1, plot_.window().days() / 8));
    } else {
        // Zooms about the day under the pointer, or the window's middle when the pointer is off
        // the plot.
        const int day = dayAt(event->position().toPoint())
                            .value_or((plot_.window().first() + plot_.window().last()) / 2);
        for (int i = 0; i < std::abs(steps); ++i) {
            if (steps > 0)
                plot_.zoomIn(day);
            else
                plot_.zoomOut(day);
        }
    }
    changed();
}

void OverviewChartView::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void OverviewChartView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

} // namespace dormivo
