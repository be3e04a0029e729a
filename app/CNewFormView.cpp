/*
 * Draws the axis pane: six captions loaded once from the string table and turned upright, and 26
 * numbered ticks along its right edge. The rows come from axisRows over the chart client's
 * vertical span, and the caption places come from captionPoints given the captions' pixel widths.
 * An event filter on the client repaints the pane whenever the client moves or resizes, so the
 * ticks stay level with the chart's rows.
 */
#include "app/CNewFormView.h"

#include "platform/StringTable.h"
#include "ui/PageFont.h"

#include <QEvent>
#include <QPainter>

namespace dormivo {

CNewFormView::CNewFormView(const StringTable& strings, int screenHeight, QWidget* parent)
    : QWidget(parent), screenHeight_(screenHeight) {
    setObjectName(QStringLiteral("dlg310"));
    setFont(pageFont());
    setAutoFillBackground(true);
    for (TextId id : {text::kSnoringCaption, text::kLevelCaption, text::kHeadCaption,
                      text::kPositionCaption, text::kPillowCaption, text::kActionCaption})
        bandCaptions_ << strings.load(id);
}

void CNewFormView::setChartClient(QWidget* client) {
    // The old client's filter is removed so that it no longer repaints this pane.
    if (chartClient_)
        chartClient_->removeEventFilter(this);
    chartClient_ = client;
    if (client)
        client->installEventFilter(this);
    update();
}

bool CNewFormView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chartClient_ &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        update();
    return QWidget::eventFilter(watched, event);
}

// Without a chart beside it the pane numbers rows over its own height.
std::array<AxisRow, 26> CNewFormView::rows() const {
    if (!chartClient_)
        return axisRows({0, height()});
    // Both positions are mapped to the shared top-level window, so the offset holds across
    // splitter panes; for example, a client at y 40 and this pane at y 10 give a top of 30.
    const int top = chartClient_->mapTo(window(), QPoint()).y() - mapTo(window(), QPoint()).y();
    return axisRows({top, chartClient_->height()});
}

QFont CNewFormView::captionFont() const {
    QFont caption = font();
    caption.setPixelSize(13);
    caption.setWeight(QFont::Medium);
    return caption;
}

std::array<CaptionPoint, 6> CNewFormView::captionPlaces() const {
    const QFontMetrics metrics(captionFont());
    std::array<int, 6> lengths{};
    for (std::size_t i = 0; i < lengths.size(); ++i)
        lengths[i] = metrics.horizontalAdvance(bandCaptions_.value(static_cast<int>(i)));
    return captionPoints(screenHeight_, rows(), lengths);
}

void CNewFormView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));

    // The captions use the 13-pixel medium font, and the numbers below go back to the pane's own
    // font.
    painter.setFont(captionFont());
    const auto points = captionPlaces();
    for (int i = 0; i < bandCaptions_.size() && i < 6; ++i) {
        // Each caption reads upwards from its point, its letters to the
        // right of the point.
        painter.save();
        painter.translate(points[static_cast<std::size_t>(i)].x,
                          points[static_cast<std::size_t>(i)].y);
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, 400, 20), Qt::AlignLeft | Qt::AlignTop, bandCaptions_[i]);
        painter.restore();
    }

    painter.setFont(font());
    const int right = rect().right() + 1;
    for (const AxisRow& row : rows()) {
        painter.drawLine(right, row.tickY, right - 8, row.tickY);
        // Each number sits in a 16-pixel-wide box at the right edge, inside the pane, beside its
        // 8-pixel tick.
        painter.drawText(QRect(right - 16, row.numberY, 16, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(row.number));
    }
}

} // namespace dormivo
