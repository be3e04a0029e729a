#pragma once

#include <QRect>
#include <QSize>

class QFont;
class QFontMetrics;

namespace dormivo {

// Dialog units to pixels for a dialog in the given font: a horizontal unit is
// a quarter of the font's average letter width, a vertical unit an eighth of
// its line height, rounded as the dialog manager rounds.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    explicit DialogUnits(const QFontMetrics& metrics);

    int x(int units) const { return (units * baseX_ + 2) / 4; }
    int y(int units) const { return (units * baseY_ + 4) / 8; }
    QSize size(QSize units) const { return {x(units.width()), y(units.height())}; }
    // A control's rectangle; its far edges are converted, not its extent, so
    // neighbouring controls meet as they do in the template.
    QRect rect(int left, int top, int width, int height) const;

private:
    int baseX_ = 1;
    int baseY_ = 1;
};

QSize dialogUnitsToPixels(const QFontMetrics& metrics, QSize units);

} // namespace dormivo
