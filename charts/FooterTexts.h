#pragma once

#include <QString>

namespace dormivo {

// What the analysis page shows beside the chart, copied for the printed
// footer: the night, the range's Start and End entries and the three figures.
struct FooterTexts {
    QString nightText;
    QString startText;
    QString endText;
    QString tasText;
    QString tpaText;
    QString erText;
};

} // namespace dormivo
