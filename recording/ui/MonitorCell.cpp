/*
 * Framed cell that fills its contents with one colour and keeps its accessible description in step
 * with an on flag.
 */
#include "recording/ui/MonitorCell.h"

#include <QPainter>

namespace dormivo {

MonitorCell::MonitorCell(QFrame::Shadow shadow, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | shadow);
    setLineWidth(1);
}

void MonitorCell::setStateDescriptions(const QString& on, const QString& off) {
    onDescription_ = on;
    offDescription_ = off;
    setAccessibleDescription(on_ ? on : off);
}

void MonitorCell::setFill(const QColor& colour, bool on) {
    // The description follows on alone, so it updates even when the colour is unchanged.
    if (on != on_) {
        on_ = on;
        setAccessibleDescription(on ? onDescription_ : offDescription_);
    }
    if (colour == fill_) {
        return;
    }
    fill_ = colour;
    update();
}

void MonitorCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Until the first setFill the colour is invalid, so only the frame draws.
    if (fill_.isValid()) {
        painter.fillRect(contentsRect(), fill_);
    }
    drawFrame(&painter);
}

} // namespace dormivo
