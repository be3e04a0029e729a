#pragma once

#include "analysis/overview/OverviewPlot.h"
#include "analysis/overview/OverviewScale.h"

#include <QRect>
#include <QString>

#include <vector>

class QFont;
class QPaintDevice;
class QPainter;

namespace dormivo {

class StringTable;

// The legend's and the axes' texts.
struct OverviewTexts {
    QString tas;
    QString tpa;
    QString effectiveness;
    QString snoringLine;
    QString effectivenessLine;
    QString noFigures;
    QString tagged;
    QString minutesAxis;
    QString hundredAxis;
    QString noNights; // in place of a plot without nights
};

// The texts for bars of a grouping: per night the lines are moving averages,
// per week or month the bars' own values.
OverviewTexts overviewTexts(const StringTable& strings, Grouping grouping);

// What the chart of many nights draws: the plot's bars and lines over its
// window of days, which nights carry a journal tag (by position; nights past
// its end carry none), and, in the window, the chosen bar and the focus.
struct OverviewPicture {
    const OverviewPlot* plot = nullptr;
    OverviewTexts texts;
    std::vector<bool> tagged;
    bool markChosen = false;
    bool focused = false;
};

// Where the plot lies within `area` when drawn with `font` on `device`: the
// legend above it, the axes' labels around it.
OverviewScale overviewScale(const QRect& area, const QFont& font, const QPaintDevice* device,
                            const OverviewPicture& picture);

// Draws the chart into `area` with the painter's font: TAS and TPA of each
// bar side by side (one over the other where they are too narrow), a hatched
// ground under bars without figures, the effectiveness of each bar as a
// point, the two lines, a mark over tagged bars, the dates below. The same
// drawing serves the screen and paper; its texts stay text.
void drawOverview(QPainter& painter, const QRect& area, const OverviewPicture& picture);

} // namespace dormivo
