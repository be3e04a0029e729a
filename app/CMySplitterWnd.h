#pragma once

#include <QSplitter>

namespace dormivo {

// A splitter whose bars can be neither dragged nor tracked, and over which
// the pointer stays an arrow: the analysis layout is fixed.
class CMySplitterWnd : public QSplitter {
    Q_OBJECT
public:
    explicit CMySplitterWnd(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace dormivo
