#pragma once

#include "analysis/overview/OverviewChart.h"

#include <QPoint>
#include <QWidget>

#include <optional>

namespace dormivo {

class OverviewPlot;

// The chart of many nights on screen: it draws the plot it is given and
// turns keys, clicks, the wheel and drags into the plot's moves and zooms.
// Left and right (Home, End, Page Up, Page Down) choose a bar, up and down a
// night within it, Enter or a double click asks to open the chosen night,
// + and - (or the wheel) zoom, a drag or Shift with the wheel pans.
class OverviewChartView : public QWidget {
    Q_OBJECT
public:
    OverviewChartView(OverviewPlot& plot, QWidget* parent = nullptr);

    // What the picture shows besides the plot: its texts and tags.
    void setPicture(const OverviewTexts& texts, std::vector<bool> tagged);
    // The bar under a point of the widget, if any.
    std::optional<std::size_t> barAt(QPoint pos) const;
    // Where a bar's middle stands, for a pointer to rest on it.
    QPoint barCentre(std::size_t bar) const;
    OverviewScale scale() const;

signals:
    // The chosen night, the window or both changed.
    void plotChanged();
    void openAsked();
    // The pointer rests on a bar (none: on no bar) at a global position.
    void barHovered(std::optional<std::size_t> bar, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    OverviewPicture picture(bool focused) const;
    std::optional<int> dayAt(QPoint pos) const;
    void changed();

    OverviewPlot& plot_;
    OverviewTexts texts_;
    std::vector<bool> tagged_;
    // A drag pans by whole days from where it began.
    std::optional<QPoint> dragFrom_;
    int draggedDays_ = 0;
};

} // namespace dormivo
