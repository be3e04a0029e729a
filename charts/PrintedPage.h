#pragma once

#include "charts/ChartCaptions.h"
#include "charts/FooterTexts.h"
#include "charts/PageLayout.h"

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

// What a line of the footer says; the range texts are cut to their time of day.
QString footerLineText(const PrintedPage& page, FooterText line);

} // namespace dormivo
