/*
 * Converts dialog units to pixels from one font's metrics. The two bases are measured once in the
 * constructor and then used by the conversions.
 */
#include "ui/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>

namespace dormivo {

DialogUnits::DialogUnits(const QFont& font) : DialogUnits(QFontMetrics(font)) {}

DialogUnits::DialogUnits(const QFontMetrics& metrics) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Advance over 52 letters divided by 26 is twice the average width; adding 1 and halving
    // rounds it. For example, 364 px gives 14, then (14 + 1) / 2 = 7.
    baseX_ = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    baseY_ = metrics.height();
}

QRect DialogUnits::rect(int left, int top, int width, int height) const {
    // The far edges are converted and then subtracted, so the rounding of two neighbouring
    // controls agrees.
    return QRect(x(left), y(top), x(left + width) - x(left), y(top + height) - y(top));
}

QSize dialogUnitsToPixels(const QFontMetrics& metrics, QSize units) {
    return DialogUnits(metrics).size(units);
}

} // namespace dormivo
