#pragma once

#include <QPageSize>
#include <QString>

class QWidget;

namespace dormivo {

struct ChartRequest;

// What the chart tells of the pointer on it.
class ChartPointerListener {
public:
    virtual ~ChartPointerListener() = default;
    // The readout of the bucket under a resting pointer.
    virtual void bucketHovered(const QString& readout) = 0;
    // The pointer left the chart, or rests where no night is drawn.
    virtual void hoverLeft() = 0;
    // A drag ended between these two buckets, in the order it ran.
    virtual void rangeDragged(int fromBucket, int toBucket) = 0;
};

// The night chart as the analysis screen asks things of it: the page hands it
// what the analysis flow asks it to show, the window its menu's commands.
class NightChartView {
public:
    virtual ~NightChartView() = default;

    virtual QWidget* widget() = 0;
    // The area the chart draws in, whose rows the axis-label pane numbers.
    virtual QWidget* clientArea() { return widget(); }
    // Once the chart sits in its window, before the first night is shown.
    virtual void OnInitialUpdate() = 0;
    // The visible width over which a chosen range is spread.
    virtual int clientWidth() const = 0;
    // Copies the night, its range and the printed page's texts, lays the
    // night out over the request's canvas, scrolls where asked and repaints
    // at once.
    virtual void showChart(const ChartRequest& request) = 0;
    // Draws no night any more (a stale night after the recording changed).
    virtual void clearNight() = 0;
    // Print (dialog, then the page), Print Preview and Print Setup.
    virtual void filePrint() = 0;
    virtual void filePrintPreview() = 0;
    virtual void filePrintSetup() = 0;
    // The paper Print Setup chose, which the period report is written on too.
    virtual QPageSize paper() { return QPageSize(QPageSize::A4); }
    // Where the pointer's readout and drags go; null: nowhere.
    virtual void setPointerListener(ChartPointerListener* listener) = 0;
};

} // namespace dormivo
