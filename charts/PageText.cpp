/*
 * Writes text from its top left corner on a painter whose units may be taller than wide. It reads
 * the across-to-down ratio off the painter's combined transform and scales the glyphs by it,
 * turning the text a quarter left when it should read upward.
 */
#include "charts/PageText.h"

#include <QPainter>

#include <cmath>

namespace dormivo {

void drawTextAt(QPainter& painter, QPoint topLeft, const QString& text, bool upward) {
    const QTransform mapping = painter.combinedTransform();
    const double across = std::abs(mapping.m11());
    const double down = std::abs(mapping.m22());
    // The ratio comes from the transform's diagonal. When either entry is zero the ratio falls
    // back to 1.
    const double stretch = across > 0 && down > 0 ? across / down : 1.0;
    const int ascent = painter.fontMetrics().ascent();
    // Level text on an unscaled painter needs only the ascent shift from the top to the baseline.
    if (!upward && stretch == 1.0) {
        painter.drawText(topLeft + QPoint(0, ascent), text);
        return;
    }
    painter.save();
    painter.translate(topLeft);
    if (upward) {
        painter.rotate(-90);
        // After the turn the text's x axis runs along the page's vertical, so the ratio goes on x
        // here rather than on y.
        painter.scale(stretch, 1.0);
    } else {
        painter.scale(1.0, stretch);
    }
    painter.drawText(QPoint(0, ascent), text);
    painter.restore();
}

} // namespace dormivo
