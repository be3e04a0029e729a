/*
 * Lays out a table of texts on a paint device and draws it in slices of rows. layOut must run
 * before width, rowsFitting or draw, because it fixes the fonts, row height, padding and column
 * widths they use. A caller asks rowsFitting how many rows fit a page, then draws each page's
 * slice with draw, which repeats the heading row.
 */
#include "analysis/report/PageTable.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace dormivo {

namespace {

const QColor kHeadingGround(232, 234, 240);
const QColor kStripe(246, 246, 248);
const QColor kRule(150, 150, 160);
const QColor kText(20, 20, 20);

// Rows a little taller than a line of text, as a spreadsheet sets them.
constexpr double kRowLines = 1.45;

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

PageTable::PageTable(std::vector<std::string> titles, std::vector<std::vector<std::string>> rows,
                     std::vector<bool> alignRight)
    : titles_(std::move(titles)), rows_(std::move(rows)), alignRight_(std::move(alignRight)) {}

void PageTable::layOut(const QFont& font, const QPaintDevice* device,
                       std::optional<std::size_t> stretch, double width) {
    font_ = font;
    bold_ = font;
    bold_.setBold(true);
    const QFontMetricsF plain(font_, device);
    const QFontMetricsF bold(bold_, device);
    rowHeight_ = plain.height() * kRowLines;
    // The padding is kept on both sides of each cell and counted into the column's width.
    padding_ = 1.5 * plain.averageCharWidth();
    // alignRight_ fixes the number of columns: titles beyond it are ignored, and each row must
    // hold at least that many texts.
    widths_.assign(alignRight_.size(), 0);
    for (std::size_t c = 0; c < widths_.size(); ++c) {
        if (c < titles_.size())
            widths_[c] = bold.horizontalAdvance(qText(titles_[c]));
        for (const auto& row : rows_)
            widths_[c] = std::max(widths_[c], plain.horizontalAdvance(qText(row[c])));
        widths_[c] += 2 * padding_;
    }
    if (stretch && *stretch < widths_.size()) {
        double& stretched = widths_[*stretch];
        const double others = std::accumulate(widths_.begin(), widths_.end(), 0.0) - stretched;
        // Widths 100, 200 and 400 with the last one stretched and width 600: others is 300, so the
        // last becomes 300; with width 1000 it becomes 700; with width 400 it stops at 100, a
        // quarter of 400.
        stretched = std::max(stretched / 4, width - others);
    }
}

double PageTable::width() const {
    return std::accumulate(widths_.begin(), widths_.end(), 0.0);
}

std::size_t PageTable::rowsFitting(double height) const {
    const double room = height - headingHeight();
    // Height 300 with rows 29 high and a heading leaves room 271, so 9 rows; never fewer than one.
    return std::max<std::size_t>(1, static_cast<std::size_t>(room / rowHeight_));
}

void PageTable::draw(QPainter& painter, QPointF at, std::size_t first, std::size_t count) const {
    painter.save();
    // The rule is one unit at 96 dpi, scaled to the device's resolution.
    const double unit = painter.device()->logicalDpiY() / 96.0;
    const auto drawRow = [&](const std::vector<std::string>& texts, double y, const QFont& font) {
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        double x = at.x();
        // A row with fewer texts than columns leaves the rest blank.
        for (std::size_t c = 0; c < widths_.size() && c < texts.size(); ++c) {
            const QRectF cell(x + padding_, y, widths_[c] - 2 * padding_, rowHeight_);
            painter.drawText(cell,
                             Qt::AlignVCenter | (alignRight_[c] ? Qt::AlignRight : Qt::AlignLeft),
                             metrics.elidedText(qText(texts[c]), Qt::ElideRight, cell.width()));
            x += widths_[c];
        }
    };
    double y = at.y();
    painter.setPen(kText);
    if (!titles_.empty()) {
        painter.fillRect(QRectF(at.x(), y, width(), rowHeight_), kHeadingGround);
        drawRow(titles_, y, bold_);
        y += rowHeight_;
    }
    const std::size_t end = std::min(rows_.size(), first + count);
    for (std::size_t r = first; r < end; ++r) {
        // Stripes count from the slice's first row, so each page starts with a plain row.
        if ((r - first) % 2 == 1)
            painter.fillRect(QRectF(at.x(), y, width(), rowHeight_), kStripe);
        drawRow(rows_[r], y, font_);
        y += rowHeight_;
    }
    painter.setPen(QPen(kRule, unit));
    painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + width(), y));
    if (!titles_.empty())
        painter.drawLine(QPointF(at.x(), at.y() + rowHeight_),
                         QPointF(at.x() + width(), at.y() + rowHeight_));
    painter.restore();
}

} // namespace dormivo
