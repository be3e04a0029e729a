/*
 * Shows one of a fixed list of SVG pictures, creating each one's renderer on its first paint and
 * keeping it. The accessible description follows the shown index, and setAspect switches layout to
 * height-for-width.
 */
#include "ui/SvgFrame.h"

#include <QPainter>
#include <QSvgRenderer>

namespace dormivo {

SvgFrame::SvgFrame(QStringList pictures, QWidget* parent)
    : QFrame(parent), pictures_(std::move(pictures)) {
    // One empty renderer slot per picture; paintEvent fills each slot when that picture is first
    // drawn.
    renderers_.resize(pictures_.size());
}

SvgFrame::~SvgFrame() = default;

void SvgFrame::setPicture(int index) {
    if (index == picture_) {
        return;
    }
    picture_ = index;
    setAccessibleDescription(descriptions_.value(index));
    update();
}

void SvgFrame::setPictureDescriptions(QStringList descriptions) {
    descriptions_ = std::move(descriptions);
    setAccessibleDescription(descriptions_.value(picture_));
}

void SvgFrame::setAspect(QSize aspect) {
    aspect_ = aspect;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(aspect_.isValid());
    setSizePolicy(policy);
    updateGeometry();
}

int SvgFrame::heightForWidth(int width) const {
    if (!aspect_.isValid()) {
        return QFrame::heightForWidth(width);
    }
    const int border = 2 * frameWidth();
    // Only the inside keeps the proportions. For example, width 102, frame width 1 and aspect 4x3
    // give (100*3/4)+2 = 77.
    return (width - border) * aspect_.height() / aspect_.width() + border;
}

void SvgFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An out-of-range index, including -1, paints only the frame.
    if (picture_ >= 0 && picture_ < pictures_.size()) {
        auto& renderer = renderers_[picture_];
        if (!renderer) {
            renderer = std::make_unique<QSvgRenderer>(pictures_[picture_]);
        }
        if (renderer->isValid()) {
            renderer->render(&painter, contentsRect());
        }
    }
    drawFrame(&painter);
}

} // namespace dormivo
