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
// night. The analysis page hands it the night and the range, says how wide
// the canvas is and where to scroll, and reads back the marks of the
// head-on-pillow stretch after a synchronous repaint. It prints the chosen
// range as one landscape page, and its context menu copies the chart.
// Resting the pointer on the chart reports the bucket under it, and a drag
// across it reports the buckets it ran between; the page and the window
// decide what to do with them.
class CDormivoView : public QAbstractScrollArea, public NightChartView {
    Q_OBJECT

public:
    explicit CDormivoView(const StringTable& strings, QWidget* parent = nullptr);
    ~CDormivoView() override;

    // Once the view sits in its window: the 13000-pixel canvas, its scroll
    // area and the captions of the printed page.
    void OnInitialUpdate();

    // Copies the night's series (the arrays whole); does not repaint.
    void SetChartSeries(int bucketCount, const std::array<std::int32_t, kBucketSlots>& snoreLevels,
                        int rangeStart, int rangeEnd,
                        const std::array<MaskText, kBucketSlots>& sensorMaskTexts,
                        const std::array<std::int32_t, kBucketSlots>& actionStates,
                        const std::array<std::string, kBucketSlots>& timeLabels);
    // Draws no night any more (a stale night after the recording changed).
    void clearNight();
    const NightBuckets& night() const { return night_; }

    void setPageLogFont(const QFont& font);
    const FooterTexts& footerTexts() const { return footerTexts_; }
    const ChartCaptions& captions() const { return captions_; }

    int canvasWidth() const { return canvasWidth_; }
    // Also widens the scroll area when the canvas outgrows it.
    void setCanvasWidth(int width);
    // Width of the visible part of the canvas.
    int clientWidth() const;
    void ScrollToPosition(QPoint position);
    QPoint scrollPosition() const;

    // Sets the canvas for the whole night (fullWidth) or for the range across
    // the client width, scrolls to the range start when asked, and repaints
    // at once: the refresh the analysis page runs after each choice.
    void showRange(bool fullWidth, bool scrollToRange);
    // Repaints at once, so that the marks are current when it returns.
    void redrawNow();

    // Counters of the first and last drawn bucket with the head on the
    // pillow: the first is kept until reset, the last follows every drawing.
    int firstMark() const { return firstMark_; }
    int lastMark() const { return lastMark_; }
    void resetMarks();

    // What the analysis page asks of the chart.
    void setChartSeries(const NightBuckets& night, int rangeStart, int rangeEnd) override;
    void setFooterTexts(const FooterTexts& texts) override { footerTexts_ = texts; }
    void showNight(bool fullWidth, bool scrollToRange) override;
    void printNight() override;

    // The page of the chosen range on a printer that is ready for it.
    void printPage(QPrinter& printer);
    // The application's printer settings.
    QPrinter& printer();
    // Context menu 119: Cut, Copy (the chart as shown, as a picture) and Paste.
    std::unique_ptr<QMenu> createContextMenu();

signals:
    // The readout of the bucket under the pointer.
    void bucketHovered(const QString& text);
    // The pointer left the chart, or rests where no night is drawn.
    void hoverLeft();
    // A drag ended between these two buckets, in the order it ran.
    void rangeDragged(int fromBucket, int toBucket);

public slots:
    // The File menu's Print (and the analysis page's Print button), Print
    // Preview and Print Setup.
    void filePrint();
    void filePrintPreview();
    void filePrintSetup();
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

private:
    // The area the scroll bars reach over: what the window gives the view
    // until its initial update, then at least the canvas.
    QSize scrollSize() const;
    void updateScrollArea();
    void recordMarks(int first, int last);
    int bucketAt(int viewX, bool* onPlot = nullptr) const;
    void reportBucketAt(int viewX);
    bool dragMoved(int viewX) const;
    void endDrag();

    const StringTable& strings_;
    NightBuckets night_;
    int canvasWidth_;
    bool initialised_ = false;
    int firstMark_ = 0;
    int lastMark_ = 0;
    QFont pageLogFont_;
    FooterTexts footerTexts_;
    ChartCaptions captions_;
    NightPrinter* printer_;
    // The pressed bucket and the pointer's x there while a drag runs.
    std::optional<int> dragFrom_;
    int dragPressX_ = 0;
    QRubberBand* rubberBand_;
};

} // namespace dormivo
