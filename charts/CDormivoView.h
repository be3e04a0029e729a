#pragma once

#include "analysis/NightBuckets.h"
#include "charts/ChartCaptions.h"
#include "charts/FooterTexts.h"
#include "charts/NightChartView.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QMenu;
class QPrinter;
class QRubberBand;

namespace dormivo {

class NightPrinter;
class StringTable;

// The night chart in the analysis screen's upper right pane: a scrolling
// view over a canvas of canvasWidth pixels on which DrawNight lays out the
// night. The analysis page hands it what the analysis flow asks it to show:
// the night and the range, how wide the canvas is and where to scroll. It
// prints the chosen range as one landscape page, and its context menu copies
// the chart. Resting the pointer on the chart reports the bucket under it,
// and a drag across it reports the buckets it ran between; the page and the
// window decide what to do with them.
class CDormivoView : public QAbstractScrollArea, public NightChartView {
    Q_OBJECT

public:
    explicit CDormivoView(const StringTable& strings, QWidget* parent = nullptr);
    ~CDormivoView() override;

    // Once the view sits in its window: the 13000-pixel canvas, its scroll
    // area and the captions of the printed page.
    void OnInitialUpdate() override;

    // Copies the night's series (the arrays whole); does not repaint.
    void SetChartSeries(int bucketCount, const std::array<std::int32_t, kBucketSlots>& snoreLevels,
                        int rangeStart, int rangeEnd,
                        const std::array<MaskText, kBucketSlots>& sensorMaskTexts,
                        const std::array<std::int32_t, kBucketSlots>& actionStates,
                        const std::array<std::string, kBucketSlots>& timeLabels);
    const NightBuckets& night() const { return night_; }

    void setPageLogFont(const QFont& font);
    const FooterTexts& footerTexts() const { return footerTexts_; }
    const ChartCaptions& captions() const { return captions_; }

    int canvasWidth() const { return canvasWidth_; }
    // Also widens the scroll area when the canvas outgrows it.
    void setCanvasWidth(int width);
    void ScrollToPosition(QPoint position);
    QPoint scrollPosition() const;

    // NightChartView
    QWidget* widget() override { return this; }
    QWidget* clientArea() override { return viewport(); }
    int clientWidth() const override;
    void showChart(const ChartRequest& request) override;
    void clearNight() override;
    void setPointerListener(ChartPointerListener* listener) override { pointer_ = listener; }

    // The page of the chosen range on a printer that is ready for it.
    void printPage(QPrinter& printer);
    // The application's printer settings.
    QPrinter& printer();
    // Context menu 119: Cut, Copy (the chart as shown, as a picture) and
    // Paste, then the actions the window added to the view (addAction).
    std::unique_ptr<QMenu> createContextMenu();

    // The File menu's Print (and the analysis page's Print button), Print
    // Preview and Print Setup.
    void filePrint() override;
    void filePrintPreview() override;
    void filePrintSetup() override;
    QPageSize paper() override;
    void copyChart();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The area the scroll bars reach over: what the window gives the view
    // until its initial update, then at least the canvas.
    QSize scrollSize() const;
    void updateScrollArea();
    int bucketAt(int viewX, bool* onPlot = nullptr) const;
    void reportBucketAt(int viewX);
    bool dragMoved(int viewX) const;
    void endDrag();

    const StringTable& strings_;
    NightBuckets night_;
    int canvasWidth_;
    bool initialised_ = false;
    QFont pageLogFont_;
    FooterTexts footerTexts_;
    ChartCaptions captions_;
    NightPrinter* printer_;
    ChartPointerListener* pointer_ = nullptr;
    // The pressed bucket and the pointer's x there while a drag runs.
    std::optional<int> dragFrom_;
    int dragPressX_ = 0;
    QRubberBand* rubberBand_;
};

} // namespace dormivo
