#pragma once

#include <QFont>

namespace dormivo {

// The chart's fonts, derived from the page's font as a dialog's font
// description holds it: a height in pixels of the 96-dpi screen the chart is
// laid out for, so text keeps its size on a picture, a PDF and paper alike.
struct ChartFonts {
    explicit ChartFonts(const QFont& pageLogFont);

    QFont base;  // row numbers on screen and the page's own texts
    QFont time;  // time labels: height 11, weight 500
    QFont title; // printed band titles: height 13, weight 400
    // The printed effectiveness: the system's face, height 18, weight 600.
    QFont footer;
};

// A font with its size in pixels of a 96-dpi screen.
QFont pixelSizedFont(const QFont& font);

} // namespace dormivo
