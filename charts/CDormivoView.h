#pragma once

#include "ChartCaptions.h"
#include "FooterTexts.h"
#include "NightBuckets.h"

#include <QAbstractScrollArea>
#include <QFont>

#include <array>
#include <cstdint>
#include <string>

namespace dormivo {

class StringTable;

// The night chart in the analysis screen's upper right pane: a scrolling
// view over a canvas of canvasWidth pixels on which DrawNight lays out the
// night. The analysis page hands it the night and the range, says how wide
// the canvas is and where to scroll, and reads back the marks of the
// head-on-pillow stretch after a synchronous repaint.
class CDormivoView : public QAbstractScrollArea {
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
    void setFooterTexts(const FooterTexts& texts) { footerTexts_ = texts; }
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The area the scroll bars reach over: what the window gives the view
    // until its initial update, then at least the canvas.
    QSize scrollSize() const;
    void updateScrollArea();
    void recordMarks(int first, int last);

    const StringTable& strings_;
    NightBuckets night_;
    int canvasWidth_;
    bool initialised_ = false;
    int firstMark_ = 0;
    int lastMark_ = 0;
    QFont pageLogFont_;
    FooterTexts footerTexts_;
    ChartCaptions captions_;
};

} // namespace dormivo
