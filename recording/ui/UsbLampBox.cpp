/*
 * A group box that paints a coloured lamp ellipse inside its frame and keeps its accessible
 * description matched to the current lamp value, from the list given to setLampDescriptions.
 */
#include "recording/ui/UsbLampBox.h"

#include <QPainter>

namespace dormivo {

UsbLampBox::UsbLampBox(QWidget* parent) : QGroupBox(parent) {}

void UsbLampBox::setLamp(int lamp) {
    if (lamp == lamp_) {
        return;
    }
    lamp_ = lamp;
    // QStringList::value gives an empty string for a value with no description.
    setAccessibleDescription(descriptions_.value(lamp));
    // Only the lamp's area is repainted, grown by a pixel on each side to cover the antialiased
    // pen edge.
    update(lampRect().adjusted(-1, -1, 1, 1));
}

void UsbLampBox::setLampDescriptions(QStringList descriptions) {
    descriptions_ = std::move(descriptions);
    setAccessibleDescription(descriptions_.value(lamp_));
}

QRect UsbLampBox::lampRect() const {
    return rect().adjusted(6, 10, -7, -5);
}

QColor UsbLampBox::lampColour(int lamp) {
    switch (lamp) {
    case 1:
        return {240, 240, 240};
    case 2:
        return {10, 200, 10};
    case 3:
        return {200, 200, 10};
    default:
        // Any value other than 1 to 3 gives an invalid colour, which paintEvent takes as no lamp
        // to draw.
        return {};
    }
}

void UsbLampBox::paintEvent(QPaintEvent* event) {
    QGroupBox::paintEvent(event);
    const QColor colour = lampColour(lamp_);
    if (!colour.isValid()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(colour);
    painter.drawEllipse(lampRect());
}

} // namespace dormivo
