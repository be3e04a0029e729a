#include "app/CNewFormView.h"

#include "layout/AxisPaneGeometry.h"
#include "platform/StringTable.h"
#include "ui/PageFont.h"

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

void CNewFormView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));

    QFont captionFont = font();
    captionFont.setPixelSize(13);
    captionFont.setWeight(QFont::Medium);
    painter.setFont(captionFont);
    const auto points = captionPoints(screenHeight_);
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
    const QRect client = rect();
    const int right = client.right() + 1;
    for (const AxisRow& row : axisRows(client.top(), client.bottom() + 1)) {
        painter.drawLine(right, row.tickY, right - 8, row.tickY);
        painter.drawText(QRect(right - 16, row.numberY, 16, 20), Qt::AlignLeft | Qt::AlignTop,
                         QString::number(row.number));
    }
}

} // namespace dormivo
