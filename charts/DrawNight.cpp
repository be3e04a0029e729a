#include "charts/DrawNight.h"

#include "analysis/NightMarks.h"
#include "charts/ChartFonts.h"
#include "charts/ChartStyle.h"
#include "charts/PageLayout.h"
#include "charts/PageText.h"
#include "charts/PrintedPage.h"
#include "charts/StrokeBatch.h"
#include "layout/CanvasRule.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace dormivo {

namespace {

constexpr QRgb kTextColour = qRgb(0, 0, 0);

// Square caps: the segments of a curve meet without notches, and the
// rasterizer draws such lines without the general stroker.
QPen solidPen(QRgb colour, int width) {
    QPen pen{QColor(colour)};
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

QPen dashedPen(QRgb colour) {
    QPen pen{QColor(colour)};
    pen.setWidth(1);
    pen.setDashPattern({18, 6});
    return pen;
}

// The pens and the brush of one drawing.
struct ChartPens {
    QPen grid = solidPen(chartColour::kGrid, 1);
    QPen axis = solidPen(chartColour::kAxis, 3);
    QPen tick = solidPen(chartColour::kAxis, 1);
    QPen band = dashedPen(chartColour::kAxis);
    QPen marker = dashedPen(chartColour::kMarker);
    QPen snore = solidPen(chartColour::kSnore, 2);
    QPen head = solidPen(chartColour::kHead, 2);
    QPen action = solidPen(chartColour::kAction, 2);
    QPen text = solidPen(kTextColour, 1);
    QColor gap{chartColour::kGap};
};

struct PlacedText {
    QPoint topLeft;
    QString text;
};

// Text placed by the top left of its line, as the chart's positions name it.
void drawTexts(QPainter& painter, const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts)
        drawTextAt(painter, t.topLeft, t.text);
}

// One call of DrawNight: the steps in their order. The chart is drawn on
// `painter_`: the screen's, or when printing the off-screen bitmap's, while
// the page takes the footer, the row numbers and the band titles. Each pen's
// lines of a step are gathered and drawn in one batch.
class NightDrawing {
public:
    NightDrawing(QPainter& painter, const ChartRect& client, const NightChart& chart,
                 QPainter* page, const PrintedPage* printing)
        : painter_(painter), page_(page), printing_(printing), chart_(chart), night_(chart.night),
          geometry_(client, chart.canvasWidth),
          fonts_(chart.pageLogFont), pass_{printing != nullptr, night_.rangeStart,
                                           night_.rangeEnd} {}

    // False when the range runs backwards and the drawing stopped after the
    // axes.
    bool run() {
        for (QPainter* p : {&painter_, page_}) {
            if (p) {
                p->setRenderHint(QPainter::Antialiasing, false);
                p->setFont(fonts_.base);
            }
        }
        if (!printing_)
            drawFrame();
        drawSeparator();
        if (printing_)
            drawFooter();
        drawAxes();
        const ChartRect& c = geometry_.client();
        const auto zoom =
            zoomFactor(night_.rangeStart, night_.rangeEnd, chart_.canvasWidth, c.width());
        if (!zoom)
            return false;
        drawRows();
        drawBuckets();
        drawTimeLabels(*zoom);
        drawBandSeparators();
        drawMarkers();
        return true;
    }

private:
    int left() const { return geometry_.client().left; }
    int top() const { return geometry_.client().top; }
    int canvasRight() const { return left() + chart_.canvasWidth; }

    void drawLines(const QPen& pen, const std::vector<QLine>& lines) {
        painter_.setPen(pen);
        painter_.drawLines(lines.data(), static_cast<int>(lines.size()));
    }

    // A flat frame: both edge colours are the grid's.
    void drawFrame() {
        const int x = left() + 2;
        const int y = top() + 2;
        const int lastX = x + chart_.canvasWidth - 4 - 1;
        const int lastY = y + geometry_.clientHeight() - 4 - 1;
        drawLines(pens_.grid, {{x, y, lastX, y},
                               {x, y, x, lastY},
                               {x, lastY, lastX, lastY},
                               {lastX, y, lastX, lastY}});
    }

    void drawSeparator() {
        const int y = geometry_.separatorY();
        drawLines(pens_.grid, {{left() + 2, y, geometry_.client().right - 2, y}});
    }

    // The footer goes on the page, below the chart.
    void drawFooter() {
        const FooterAdjust adjust =
            footerAdjust(printing_->screen.width(), printing_->screen.height());
        page_->setPen(pens_.text);
        for (const FooterLine& line : footerLayout(geometry_, adjust)) {
            page_->setFont(line.emphasised ? fonts_.footer : fonts_.base);
            drawTextAt(*page_, {line.x, line.y}, footerLineText(*printing_, line.text));
        }
        page_->setFont(fonts_.base);
    }

    // The axes with their arrowheads and the ten axis ticks.
    void drawAxes() {
        const int y = geometry_.axisY();
        const int x = left() + 20;
        const int end = canvasRight() - 20;
        std::vector<QLine> lines = {
            {x, y, end, y},
            {end, y, canvasRight() - 28, y - 8},
            {end, y, canvasRight() - 28, y + 8},
            {x, y, x, top() + 4},
            {x, top() + 4, left() + 12, top() + 12},
            {x, top() + 4, left() + 28, top() + 12},
        };
        for (int k = 1; k <= 10; ++k) {
            const int tickX = geometry_.axisTickX(k);
            lines.emplace_back(tickX, y, tickX, y - 8);
        }
        drawLines(pens_.axis, lines);
    }

    // The 26 row lines: dashed band separators at rows 8 and 20, a short
    // tick at every other row, and the row numbers counting up per band. On
    // paper the numbers stand in the page's margin, with the band titles.
    void drawRows() {
        std::vector<QLine> bands;
        std::vector<QLine> ticks;
        std::vector<PlacedText> numbers;
        const int numberX = printing_ ? pageRowNumberX(geometry_) : left() + 4;
        int number = 0;
        for (int row = 0; row < kChartRows; ++row) {
            const int y = geometry_.rowY(row);
            if (row == kHeadBandRow || row == kSnoreBandRow) {
                bands.emplace_back(left() + 20, y, canvasRight() - 20, y);
                number = 0;
            } else {
                ticks.emplace_back(left() + 20, y, left() + 16, y);
            }
            numbers.push_back({{numberX, y - 6}, QString::number(number)});
            ++number;
        }
        drawLines(pens_.band, bands);
        drawLines(pens_.axis, ticks);
        QPainter& texts = printing_ ? *page_ : painter_;
        texts.setPen(pens_.text);
        if (printing_)
            drawBandTitles();
        drawTexts(texts, numbers);
    }

    void drawBandTitles() {
        const ChartCaptions& c = printing_->captions;
        const QString titles[] = {c.pillow + ' ' + c.action, c.head + ' ' + c.position,
                                  c.snoring + ' ' + c.level};
        page_->setFont(fonts_.title);
        int title = 0;
        for (const BandTitlePlace& place : bandTitlePlaces(geometry_))
            drawTextAt(*page_, {place.x, place.y}, titles[title++], true);
        page_->setFont(fonts_.base);
    }

    // Bucket i - 1 is drawn by counter i, with the segments on to bucket i.
    // Gap buckets and the counter that closes a gap draw nothing; the last
    // closed gap is shaded over what was drawn.
    void drawBuckets() {
        if (night_.bucketCount < 1)
            return;
        CurveBatch snore;
        CellStrokes head;
        CurveBatch action;
        const int ys = geometry_.snoreBaseY();
        const int yh = geometry_.headBaseY();
        const int ya = geometry_.actionBaseY();
        const int b = geometry_.step();
        const GapShade shade = walkChartCounters(night_, pass_, [&](int i) {
            const int x = geometry_.x(i);
            const int nextX = geometry_.x(i + 1);
            if (night_.snoreLevels[i] != -1)
                snore.add({x, ys - night_.snoreLevels[i - 1] * b},
                          {nextX, ys - night_.snoreLevels[i] * b});
            const int mask = maskValue(night_.sensorMaskTexts[i - 1]);
            // Cell c spans Yh - c b - b .. Yh - c b; neighbouring cells meet.
            for (int cell = 0; cell < kHeadCells; ++cell) {
                if (!(mask & (1 << cell)))
                    continue;
                int last = cell;
                while (last + 1 < kHeadCells && (mask & (1 << (last + 1))))
                    ++last;
                head.add(x, cell, last, yh - last * b - b, yh - cell * b);
                cell = last;
            }
            if (night_.actionStates[i] != -1)
                action.add({x, ya - night_.actionStates[i - 1] * b},
                           {nextX, ya - night_.actionStates[i] * b});
        });
        drawLines(pens_.snore, snore.lines());
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(pens_.head.color());
        painter_.drawRects(head.rects().data(), static_cast<int>(head.rects().size()));
        painter_.setBrush(Qt::NoBrush);
        drawLines(pens_.action, action.lines());
        if (shade.shaded()) {
            const int from = geometry_.x(shade.gapStart);
            painter_.fillRect(
                QRect(from, top(), geometry_.x(shade.gapEnd) - from, geometry_.axisY() - top()),
                pens_.gap);
        }
    }

    // A tick under every position; a time label and a grid line at every
    // labelStep-th, whatever the night's length.
    void drawTimeLabels(int zoom) {
        const int step = labelStep(zoom);
        const int y = geometry_.axisY();
        std::vector<PlacedText> labels;
        std::vector<QLine> ticks;
        std::vector<QLine> grid;
        ticks.reserve(kChartPositions);
        for (int i = 1; i <= kChartPositions; ++i) {
            const int x = geometry_.x(i);
            const bool labelled = (i - 1) % step == 0;
            if (labelled)
                labels.push_back({{geometry_.labelX(i), geometry_.referenceY() - 8},
                                  QString::fromLatin1(night_.timeLabels[i])});
            ticks.emplace_back(x, y, x, y + 4);
            if (labelled)
                grid.emplace_back(x, geometry_.referenceY(), x, top() + 16);
        }
        painter_.setFont(fonts_.time);
        painter_.setPen(pens_.text);
        drawTexts(painter_, labels);
        painter_.setFont(fonts_.base);
        drawLines(pens_.tick, ticks);
        drawLines(pens_.grid, grid);
    }

    void drawBandSeparators() {
        drawLines(pens_.band, {{left() + 20, geometry_.rowY(kHeadBandRow), canvasRight() - 20,
                                geometry_.rowY(kHeadBandRow)},
                               {left() + 20, geometry_.rowY(kSnoreBandRow), canvasRight() - 20,
                                geometry_.rowY(kSnoreBandRow)}});
    }

    void drawMarkers() {
        std::vector<QLine> lines;
        for (const int bucket : {night_.rangeStart, night_.rangeEnd}) {
            const ChartGeometry::Marker m = geometry_.marker(bucket);
            lines.emplace_back(m.x, geometry_.axisY(), m.x, top() + 4);
            lines.emplace_back(m.x, top() + 4, m.leftX, top() + 12);
            lines.emplace_back(m.x, top() + 4, m.rightX, top() + 12);
        }
        drawLines(pens_.marker, lines);
    }

    QPainter& painter_;
    QPainter* page_;
    const PrintedPage* printing_;
    const NightChart& chart_;
    const NightBuckets& night_;
    ChartGeometry geometry_;
    ChartFonts fonts_;
    ChartPens pens_;
    ChartPass pass_;
};

// The printed page: the chart goes into a bitmap of the client's size with
// the range start's canvas position at its left edge, and the bitmap onto
// the page at (40, 0), from its column 12 on.
void drawPage(QPainter& page, const ChartRect& client, const NightChart& chart,
              const PrintedPage& printing) {
    const int w = client.width();
    const int ch = client.height();
    QImage bitmap(w, ch, QImage::Format_RGB32);
    bitmap.fill(chartColour::kBackground);
    QPainter memory(&bitmap);
    memory.translate(-rangeScrollX(chart.canvasWidth, chart.night.rangeStart), 0);
    const bool complete = NightDrawing(memory, client, chart, &page, &printing).run();
    memory.end();
    const int copied = w - kPrintCopyColumn;
    // A plain copy: a PDF keeps the chart's pixels as they are, not as JPEG.
    page.setRenderHint(QPainter::LosslessImageRendering);
    if (complete && copied > 0)
        page.drawImage(QRect(kPageChartX, kPageChartY, copied, ch), bitmap,
                       QRect(kPrintCopyColumn, 0, copied, ch));
}

} // namespace

void DrawNight(QPainter& painter, const ChartRect& client, const NightChart& chart,
               const PrintedPage* printing) {
    painter.save();
    if (printing)
        drawPage(painter, client, chart, *printing);
    else
        NightDrawing(painter, client, chart, nullptr, nullptr).run();
    painter.restore();
}

} // namespace dormivo
