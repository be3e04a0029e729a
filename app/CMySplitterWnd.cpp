/*
 * Makes splitters whose handles ignore every mouse press, move and release, so the user cannot
 * change the pane sizes; setChildrenCollapsible(false) also keeps any pane from shrinking to
 * nothing.
 */
#include "app/CMySplitterWnd.h"

#include <QSplitterHandle>

namespace dormivo {

namespace {

class FixedHandle final : public QSplitterHandle {
public:
    FixedHandle(Qt::Orientation orientation, QSplitter* parent)
        : QSplitterHandle(orientation, parent) {
        // An arrow rather than a split cursor, so the bar does not look draggable.
        setCursor(Qt::ArrowCursor);
    }

protected:
    void mousePressEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
};

} // namespace

CMySplitterWnd::CMySplitterWnd(Qt::Orientation orientation, QWidget* parent)
    : QSplitter(orientation, parent) {
    setChildrenCollapsible(false);
}

QSplitterHandle* CMySplitterWnd::createHandle() {
    return new FixedHandle(orientation(), this);
}

} // namespace dormivo
