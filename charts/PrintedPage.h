#pragma once

#include "charts/ChartCaptions.h"
#include "charts/FooterTexts.h"

#include <QSize>
#include <QString>

namespace dormivo {

// What the printed page adds to the chart: the band titles and footer
// captions, the analysis page's texts, the program's version line, and the
// size of the primary screen, which sets the page's height in logical units
// and shifts the footer's columns on small screens.
struct PrintedPage {
    ChartCaptions captions;
    FooterTexts texts;
    QString versionLine;
    QSize screen;
};

} // namespace dormivo
