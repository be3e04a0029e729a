#pragma once

#include <QString>

namespace dormivo {

struct RangeTexts;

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

FooterTexts footerTexts(const RangeTexts& texts);

} // namespace dormivo
