/*
 * Paints the overview into a rectangle on any paint device: a legend that wraps over as many rows
 * as it needs, minutes on the left axis, 0 to 100 on the right, date ticks below, then the bars,
 * lines and points of the bars shown. layOut places the legend and the plot area. scaleOf fits the
 * minutes axis to the bars shown and maps days and values to positions, and every drawing step
 * uses that scale. overviewScale rebuilds the same layout and scale without painting, so positions
 * worked out elsewhere match the picture when the same area, font and device are given. Sizes are
 * multiplied by a unit from the device's dots per inch.
 */
#include "analysis/overview/OverviewChart.h"

#include "analysis/overview/DateTicks.h"
#include "charts/ChartStyle.h"
#include "platform/StringTable.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace dormivo {

namespace {

// Bars in the colours of the night chart: snoring blue, the pillow's action red.
const QColor kTasColour = QColor::fromRgb(chartColour::kSnore);
const QColor kTpaColour = QColor::fromRgb(chartColour::kAction);
const QColor kEffectivenessColour(27, 120, 55);
const QColor kSnoringLineColour = QColor::fromRgb(chartColour::kMarker);
const QColor kNoFiguresColour(120, 120, 120);
const QColor kTagColour(120, 60, 160);
// Translucent, so the bars of the chosen band show through it.
const QColor kChosenColour(255, 205, 90, 120);
const QColor kChosenEdge(190, 130, 0);
const QColor kGridColour = QColor::fromRgb(chartColour::kGrid);
const QColor kTextColour(40, 40, 40);

// A bar fills this share of its days, so that neighbours stand apart.
constexpr double kBarShare = 0.8;
// Narrower than this (in screen pixels) TAS and TPA stand one over the other.
constexpr double kSideBySideWidth = 4;
// The radius, in screen pixels, below which the effectiveness points become squares.
constexpr double kSmallestCircle = 2.5;
// Handed to niceAxis with the tallest bar in minutes; see scaleOf.
constexpr int kMinuteSteps = 5;
constexpr double kLeastMinutes = 10;

// The kind of sample drawn in front of each legend text.
enum class Swatch { Bar, Point, Line, Hatch, Mark };

struct LegendEntry {
    Swatch swatch;
    QColor colour;
    QString text;
};

// This order is the legend's order. layOut and drawLegend each call this and pair its entries by
// index with Layout::legend, so both must be given the same texts.
std::vector<LegendEntry> legendEntries(const OverviewTexts& texts) {
    return {{Swatch::Bar, kTasColour, texts.tas},
            {Swatch::Bar, kTpaColour, texts.tpa},
            {Swatch::Point, kEffectivenessColour, texts.effectiveness},
            {Swatch::Line, kEffectivenessColour, texts.effectivenessLine},
            {Swatch::Line, kSnoringLineColour, texts.snoringLine},
            {Swatch::Hatch, kNoFiguresColour, texts.noFigures},
            {Swatch::Mark, kTagColour, texts.tagged}};
}

// Sizes in screen pixels become device pixels: paper draws at many more dots
// per inch than a screen.
double unitOf(const QPaintDevice* device) {
    // Without a device the unit is 1. The sizes were chosen for 96 dots per inch, so a 600 dpi
    // printer gives 6.25.
    return device ? device->logicalDpiY() / 96.0 : 1.0;
}

struct Layout {
    ChartRect plot;
    std::vector<QPointF> legend; // each entry's top left
    double line = 0;             // a line of text
    double unit = 1;
    // Lets the title of the 0 to 100 axis reach the area's right edge.
    double areaRight = 0;
};

Layout layOut(const QRect& area, const QFontMetricsF& metrics, double unit,
              const OverviewTexts& texts) {
    Layout layout;
    layout.unit = unit;
    layout.line = metrics.height();
    layout.areaRight = area.left() + area.width();
    const double swatch = 18 * unit;
    const double gap = 14 * unit;
    double x = area.left();
    double y = area.top();
    for (const LegendEntry& entry : legendEntries(texts)) {
        const double width = swatch + 4 * unit + metrics.horizontalAdvance(entry.text);
        // An entry that would cross the right edge starts a new row, unless it already opens its
        // row. This way an entry wider than the area is still placed rather than moved down again.
        if (x > area.left() && x + width > area.right()) {
            x = area.left();
            y += layout.line;
        }
        layout.legend.emplace_back(x, y);
        x += width + gap;
    }
    // The left margin holds four digits or the minutes title, whichever is wider. The right margin
    // holds "100" or half the hundred title: that title is drawn right aligned up to the area's
    // edge and may reach back over the plot.
    const double left = std::max(metrics.horizontalAdvance(QStringLiteral("0000")),
                                 metrics.horizontalAdvance(texts.minutesAxis)) +
                        8 * unit;
    const double right = std::max(metrics.horizontalAdvance(QStringLiteral("100")),
                                  metrics.horizontalAdvance(texts.hundredAxis) / 2) +
                         8 * unit;
    layout.plot.left = area.left() + static_cast<int>(left);
    // max keeps the plot at least one pixel wide and high when the area is too small.
    layout.plot.right = std::max(layout.plot.left + 1, area.right() + 1 - static_cast<int>(right));
    // 2.8 lines under the last legend row: the axis titles stand 1.6 lines above the plot's top.
    layout.plot.top = static_cast<int>(y + 2.8 * layout.line);
    // Leaves a text line plus 8 units under the plot for the date ticks and their labels.
    layout.plot.bottom =
        std::max(layout.plot.top + 1, area.bottom() + 1 - static_cast<int>(layout.line + 8 * unit));
    return layout;
}

OverviewScale scaleOf(const Layout& layout, const OverviewPlot& plot) {
    // Only the bars shown count, so zooming in rescales the minutes axis. Example: a tallest bar
    // of 5400 s becomes 90 minutes for niceAxis.
    double largest = 0;
    const auto [begin, end] = plot.barsShown();
    for (std::size_t i = begin; i < end; ++i) {
        const PeriodStatistics& s = plot.bars()[i].statistics;
        largest = std::max(largest, static_cast<double>(std::max(s.tasSeconds, s.tpaSeconds)));
    }
    // The horizontal span is the plot window's first to last day.
    return OverviewScale(layout.plot, plot.window().first(), plot.window().last(),
                         niceAxis(largest / 60.0, kMinuteSteps, kLeastMinutes));
}

QRectF rectOf(const ChartRect& plot) {
    return QRectF(plot.left, plot.top, plot.width(), plot.height());
}

// Diagonal strokes over a rectangle, drawn rather than filled with a pattern
// brush, whose strokes would be a device pixel apart on paper.
void hatch(QPainter& painter, const QRectF& rect, double spacing, double unit) {
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setPen(QPen(kNoFiguresColour, unit));
    // Each stroke rises by the rectangle's height over the same width, at 45 degrees. Starting one
    // height left of the rectangle covers its lower left corner; the clip cuts the ends.
    for (double x = rect.left() - rect.height(); x < rect.right(); x += spacing)
        painter.drawLine(QPointF(x, rect.bottom()), QPointF(x + rect.height(), rect.top()));
    painter.restore();
}

// box is the swatch's cell, 18 units wide and one text line high. Bars and hatching are trimmed by
// 2 units top and bottom. The pen and brush set here are restored by drawLegend.
void drawSwatch(QPainter& painter, const LegendEntry& entry, const QRectF& box, double unit) {
    switch (entry.swatch) {
    case Swatch::Bar:
        painter.fillRect(box.adjusted(0, 2 * unit, 0, -2 * unit), entry.colour);
        break;
    case Swatch::Point:
        painter.setPen(QPen(Qt::white, unit));
        painter.setBrush(entry.colour);
        painter.drawEllipse(box.center(), 4 * unit, 4 * unit);
        break;
    case Swatch::Line:
        painter.setPen(QPen(entry.colour, 2 * unit));
        painter.drawLine(QPointF(box.left(), box.center().y()),
                         QPointF(box.right(), box.center().y()));
        break;
    case Swatch::Hatch:
        hatch(painter, box.adjusted(0, 2 * unit, 0, -2 * unit), 4 * unit, unit);
        break;
    case Swatch::Mark: {
        const QPointF c = box.center();
        const double s = 5 * unit;
        painter.setPen(Qt::NoPen);
        painter.setBrush(entry.colour);
        painter.drawPolygon(QPolygonF(
            {c + QPointF(-s, -s * 0.6), c + QPointF(s, -s * 0.6), c + QPointF(0, s * 0.8)}));
        break;
    }
    }
}

void drawLegend(QPainter& painter, const Layout& layout, const OverviewTexts& texts) {
    const std::vector<LegendEntry> entries = legendEntries(texts);
    const double swatch = 18 * layout.unit;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QPointF at = layout.legend[i];
        painter.save();
        drawSwatch(painter, entries[i], QRectF(at.x(), at.y(), swatch, layout.line), layout.unit);
        painter.restore();
        painter.setPen(kTextColour);
        // The width is large so the text is never cut or wrapped; layOut already made room for it.
        painter.drawText(QRectF(at.x() + swatch + 4 * layout.unit, at.y(), 10000, layout.line),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
}

// Whole numbers without decimals, others with one: 10 gives "10" and 2.5 gives "2.5".
QString numberText(double value) {
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

void drawValueAxes(QPainter& painter, const Layout& layout, const OverviewScale& scale,
                   const OverviewTexts& texts) {
    const ChartRect& plot = scale.plot();
    const double unit = layout.unit;
    const double h = layout.line;
    painter.setPen(kTextColour);
    // Both axis titles stand 1.6 lines above the plot's top: minutes ending at the plot's left
    // edge, the hundred title ending at the area's right edge.
    painter.drawText(QRectF(plot.left - 100 * unit, plot.top - 1.6 * h, 100 * unit, h),
                     Qt::AlignRight | Qt::AlignVCenter, texts.minutesAxis);
    painter.drawText(QRectF(plot.right - 200 * unit, plot.top - 1.6 * h,
                            layout.areaRight - plot.right + 200 * unit, h),
                     Qt::AlignRight | Qt::AlignVCenter, texts.hundredAxis);
    const ValueAxis& minutes = scale.minutes();
    // Adding up steps in floating point can overshoot the top by a hair; the tolerance keeps the
    // top grid line.
    for (double v = 0; v <= minutes.top + 1e-9; v += minutes.step) {
        const double y = scale.yMinutes(v);
        painter.setPen(QPen(kGridColour, unit));
        painter.drawLine(QPointF(plot.left, y), QPointF(plot.right, y));
        painter.setPen(kTextColour);
        painter.drawText(QRectF(plot.left - 104 * unit, y - h / 2, 100 * unit, h),
                         Qt::AlignRight | Qt::AlignVCenter, numberText(v));
    }
    // The right axis gets labels only; the grid lines follow the minutes axis.
    for (int v = 0; v <= 100; v += 20) {
        const double y = scale.yHundred(v);
        painter.drawText(QRectF(plot.right + 4 * unit, y - h / 2, 100 * unit, h),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(v));
    }
}

// Years as a number, months as the first seven characters of the date's text. Days and weeks get
// the whole text or, without the year, everything from the sixth character on.
QString tickText(int day, TickUnit unit, bool withYear) {
    const CivilDate date = CivilDate::fromDayNumber(day);
    switch (unit) {
    case TickUnit::Year:
        return QString::number(date.year);
    case TickUnit::Month:
        return QString::fromStdString(date.text()).left(7);
    case TickUnit::Day:
    case TickUnit::Week:
        break;
    }
    const QString text = QString::fromStdString(date.text());
    return withYear ? text : text.mid(5);
}

void drawDateAxis(QPainter& painter, const Layout& layout, const OverviewScale& scale,
                  int firstWeekday) {
    const ChartRect& plot = scale.plot();
    const double unit = layout.unit;
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double widest = metrics.horizontalAdvance(QStringLiteral("0000-00-00"));
    // The least spacing between ticks is the widest date label plus 10 units, so the labels do not
    // run into each other.
    const DateTicks ticks = dateTicks(scale.firstDay(), scale.lastDay(), scale.pixelsPerDay(),
                                      static_cast<int>(widest + 10 * unit), firstWeekday);
    int year = 0;
    for (const int day : ticks.days) {
        const bool onDay = ticks.unit == TickUnit::Day;
        // A day tick stands in the middle of its day's column. Week, month and year ticks stand at
        // the left edge, where their group begins.
        const double x = scale.x(day) + (onDay ? scale.pixelsPerDay() / 2 : 0);
        painter.setPen(QPen(kTextColour, unit));
        painter.drawLine(QPointF(x, plot.bottom), QPointF(x, plot.bottom + 4 * unit));
        const int labelYear = CivilDate::fromDayNumber(day).year;
        // year holds the previous tick's year, so a label carries its year only where the year
        // changes from the tick before.
        const QString text = tickText(day, ticks.unit, labelYear != year);
        year = labelYear;
        const double width = metrics.horizontalAdvance(text);
        painter.drawText(QRectF(x - width / 2, plot.bottom + 5 * unit, width, layout.line),
                         Qt::AlignCenter, text);
    }
}

struct BarPlace {
    double left = 0;
    double right = 0;
    double centre() const { return (left + right) / 2; }
    double width() const { return right - left; }
};

// A bar spans from the start of its first day to the start of the day after its last. It is then
// narrowed to kBarShare around the middle, but never below one unit. Example: a week at 3 px a day
// spans 21 px and is drawn 16.8 px wide.
BarPlace placeOf(const OverviewScale& scale, const OverviewBar& bar, double unit) {
    const double left = scale.x(bar.firstDay);
    const double right = scale.x(bar.lastDay + 1);
    const double width = std::max(unit, (right - left) * kBarShare);
    const double centre = (left + right) / 2;
    return {centre - width / 2, centre + width / 2};
}

// Positions past the end of tagged count as untagged.
bool taggedBar(const OverviewBar& bar, const std::vector<bool>& tagged) {
    return std::any_of(bar.positions.begin(), bar.positions.end(),
                       [&](std::size_t p) { return p < tagged.size() && tagged[p]; });
}

// Paints in layers, each over the one before: the chosen band, the hatching of bars without
// figures, TAS and TPA, then the tag mark. Only the bars in barsShown are drawn.
void drawBars(QPainter& painter, const OverviewScale& scale, const OverviewPicture& picture,
              double unit) {
    const OverviewPlot& plot = *picture.plot;
    const ChartRect& area = scale.plot();
    const auto [begin, end] = plot.barsShown();
    for (std::size_t i = begin; i < end; ++i) {
        const OverviewBar& bar = plot.bars()[i];
        const BarPlace place = placeOf(scale, bar, unit);
        if (picture.markChosen && plot.chosenBar() == i) {
            const QRectF band(scale.x(bar.firstDay), area.top,
                              scale.x(bar.lastDay + 1) - scale.x(bar.firstDay), area.height());
            painter.fillRect(band, kChosenColour);
            painter.setPen(QPen(kChosenEdge, unit));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(band);
        }
        if (!bar.hasFigures())
            hatch(painter, QRectF(place.left, area.top, place.width(), area.height()), 6 * unit,
                  unit);
        // Whole pixels: the rectangles are filled without working out coverage.
        const int tas =
            static_cast<int>(std::lround(scale.yMinutes(bar.statistics.tasSeconds / 60.0)));
        const int tpa =
            static_cast<int>(std::lround(scale.yMinutes(bar.statistics.tpaSeconds / 60.0)));
        const int left = static_cast<int>(std::lround(place.left));
        const int width = std::max(1, static_cast<int>(std::lround(place.right)) - left);
        const int bottom = area.bottom;
        if (place.width() >= kSideBySideWidth * unit) {
            // With an odd width the extra pixel goes to TPA: a width of 9 gives TAS 4 and TPA 5.
            const int half = width / 2;
            painter.fillRect(QRect(left, tas, half, bottom - tas), kTasColour);
            painter.fillRect(QRect(left + half, tpa, width - half, bottom - tpa), kTpaColour);
        } else {
            // The longer behind, so that both show.
            const bool tasBehind = tas < tpa;
            const int behind = tasBehind ? tas : tpa;
            const int front = tasBehind ? tpa : tas;
            painter.fillRect(QRect(left, behind, width, bottom - behind),
                             tasBehind ? kTasColour : kTpaColour);
            painter.fillRect(QRect(left, front, width, bottom - front),
                             tasBehind ? kTpaColour : kTasColour);
        }
        if (taggedBar(bar, picture.tagged)) {
            // Large enough to see over the narrowest bars; neighbours may overlap.
            const double s = std::clamp(place.width() / 2, 3.5 * unit, 5 * unit);
            const double c = place.centre();
            const double top = area.top + unit;
            painter.setPen(Qt::NoPen);
            painter.setBrush(kTagColour);
            painter.drawPolygon(
                QPolygonF({QPointF(c - s, top), QPointF(c + s, top), QPointF(c, top + 1.4 * s)}));
        }
    }
}

// The lines run through the bars' middles; each piece ends where a value is
// missing or the bars stand too far apart. The bars just outside the window
// take part, so that a line leaves the plot's edge instead of ending short.
void drawLine(QPainter& painter, const OverviewScale& scale, const OverviewPlot& plot,
              const std::function<std::optional<double>(const TrendValues&)>& value,
              const QColor& colour, double unit) {
    auto [begin, end] = plot.barsShown();
    begin = begin > 0 ? begin - 1 : 0;
    end = std::min(plot.bars().size(), end + 1);
    painter.setPen(QPen(colour, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPolygonF piece;
    const auto endPiece = [&] {
        // A piece of a single point draws nothing.
        if (piece.size() > 1)
            painter.drawPolyline(piece);
        piece.clear();
    };
    for (std::size_t i = begin; i < end; ++i) {
        // lines() is indexed like bars().
        const std::optional<double> v = value(plot.lines()[i]);
        if (!v) {
            endPiece();
            continue;
        }
        // While a piece is open, its last point is bar i-1, since a missing value closes the
        // piece. So the gap is measured between those two bars.
        if (!piece.isEmpty() && !barsJoined(plot.bars()[i - 1], plot.bars()[i], plot.grouping()))
            endPiece();
        const OverviewBar& bar = plot.bars()[i];
        piece.append(QPointF((scale.x(bar.firstDay) + scale.x(bar.lastDay + 1)) / 2,
                             scale.yHundred(std::min(100.0, *v))));
    }
    endPiece();
}

void drawPoints(QPainter& painter, const OverviewScale& scale, const OverviewPlot& plot,
                double unit) {
    const auto [begin, end] = plot.barsShown();
    painter.setPen(QPen(Qt::white, unit));
    painter.setBrush(kEffectivenessColour);
    // 0.4 of a day's width, clamped to between 1.5 and 4 units. Example: at 2 px a day on screen,
    // 0.8 rises to 1.5, which is under 2.5, so squares are drawn.
    const double radius = std::clamp(scale.pixelsPerDay() * 0.4, 1.5 * unit, 4 * unit);
    // Points too close to tell apart as circles are drawn as squares, which
    // costs a fraction of the time with a year of nights.
    const bool squares = radius < kSmallestCircle * unit;
    for (std::size_t i = begin; i < end; ++i) {
        const OverviewBar& bar = plot.bars()[i];
        // Bars whose nights have no effectiveness get no point.
        if (!bar.statistics.meanEffectiveness)
            continue;
        const QPointF at((scale.x(bar.firstDay) + scale.x(bar.lastDay + 1)) / 2,
                         scale.yHundred(*bar.statistics.meanEffectiveness));
        if (squares)
            painter.fillRect(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius),
                             kEffectivenessColour);
        else
            painter.drawEllipse(at, radius, radius);
    }
}

} // namespace

// Grouping by day picks the trend texts for the two lines; weeks and months pick the mean and
// per-hour texts. The other texts are the same for every grouping.
OverviewTexts overviewTexts(const StringTable& strings, Grouping grouping) {
    const bool nights = grouping == Grouping::Day;
    OverviewTexts texts;
    texts.tas = strings.load(text::kOverviewTasSeries);
    texts.tpa = strings.load(text::kOverviewTpaSeries);
    texts.effectiveness = strings.load(text::kOverviewEffectivenessSeries);
    texts.effectivenessLine =
        strings.load(nights ? text::kOverviewEffectivenessTrend : text::kOverviewEffectivenessMean);
    texts.snoringLine =
        strings.load(nights ? text::kOverviewSnoringTrend : text::kOverviewSnoringPerHour);
    texts.noFigures = strings.load(text::kOverviewNoFigures);
    texts.tagged = strings.load(text::kOverviewTagged);
    texts.minutesAxis = strings.load(text::kOverviewMinutesAxis);
    texts.hundredAxis = strings.load(text::kOverviewHundredAxis);
    texts.noNights = strings.load(text::kOverviewNoNights);
    return texts;
}

// Repeats the layout and scale of drawOverview, so positions found here match the picture only
// when the area, font and device are the ones it is painted with.
OverviewScale overviewScale(const QRect& area, const QFont& font, const QPaintDevice* device,
                            const OverviewPicture& picture) {
    const Layout layout = layOut(area, QFontMetricsF(font, device), unitOf(device), picture.texts);
    return scaleOf(layout, *picture.plot);
}

// Everything is set between save and restore, so the painter comes back as it was given.
void drawOverview(QPainter& painter, const QRect& area, const OverviewPicture& picture) {
    const OverviewPlot& plot = *picture.plot;
    const double unit = unitOf(painter.device());
    const Layout layout =
        layOut(area, QFontMetricsF(painter.font(), painter.device()), unit, picture.texts);
    const OverviewScale scale = scaleOf(layout, plot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, QColor::fromRgb(chartColour::kBackground));
    drawLegend(painter, layout, picture.texts);
    const QRectF plotRect = rectOf(scale.plot());
    // Without days there are no axes, only the message in the plot area.
    if (!plot.hasDays()) {
        painter.setPen(kTextColour);
        painter.drawText(plotRect, Qt::AlignCenter, picture.texts.noNights);
    } else {
        drawValueAxes(painter, layout, scale, picture.texts);
        drawDateAxis(painter, layout, scale, plot.firstWeekday());
        painter.save();
        // drawLine takes in one bar beyond each side of the window; the clip cuts those lines, and
        // any bar part, at the plot's edge.
        painter.setClipRect(plotRect);
        // Bars edge to edge look better without smoothing.
        painter.setRenderHint(QPainter::Antialiasing, false);
        drawBars(painter, scale, picture, unit);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawLine(
            painter, scale, plot, [](const TrendValues& v) { return v.snoringPerHour; },
            kSnoringLineColour, unit);
        drawLine(
            painter, scale, plot, [](const TrendValues& v) { return v.effectiveness; },
            kEffectivenessColour, unit);
        // The points come last, so they sit over the lines.
        drawPoints(painter, scale, plot, unit);
        painter.restore();
    }
    // The frame is always drawn: dashed in the text colour when the chart has focus, solid in the
    // grid colour otherwise.
    painter.setPen(QPen(picture.focused ? kTextColour : kGridColour, unit,
                        picture.focused ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plotRect);
    painter.restore();
}

} // namespace dormivo
