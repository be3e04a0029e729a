#pragma once

#include "layout/AxisPaneGeometry.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>

namespace dormivo {

class StringTable;

// The pane left of the chart: the three bands' titles, upright, and the 26
// row numbers with their ticks, on the rows the chart draws beside it.
class CNewFormView : public QWidget {
    Q_OBJECT
public:
    CNewFormView(const StringTable& strings, int screenHeight, QWidget* parent = nullptr);

    const QStringList& bandCaptions() const { return bandCaptions_; }
    // The chart's drawing area, whose rows the pane numbers; the pane
    // follows it when it moves or changes its size.
    void setChartClient(QWidget* client);
    // The rows and caption places the pane draws now.
    std::array<AxisRow, 26> rows() const;
    std::array<CaptionPoint, 6> captionPlaces() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont captionFont() const;

    QStringList bandCaptions_;
    int screenHeight_;
    QPointer<QWidget> chartClient_;
};

} // namespace dormivo
