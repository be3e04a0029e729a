#pragma once

#include <QPoint>
#include <QString>

class QPainter;

namespace dormivo {

// Writes text from its top left point, in the painter's font. On a page
// whose logical units are taller than wide the glyphs keep their shape and
// are sized by the horizontal unit, the one the page's columns are laid out
// in, so the texts fit their columns as they do on screen; on an unscaled
// painter this is plain text. `upward` turns the text a quarter to the
// left, reading up from the point.
void drawTextAt(QPainter& painter, QPoint topLeft, const QString& text, bool upward = false);

} // namespace dormivo
