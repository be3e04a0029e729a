#include "CDormivoView.h"
#include "CanvasRule.h"
#include "ChartGeometry.h"
#include "ChartNights.h"
#include "ChartStyle.h"
#include "StringTable.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include <memory>

namespace dormivo {
namespace {

class ChartView : public testing::Test {
protected:
    ChartView() : view(std::make_unique<CDormivoView>(strings)) {
        view->resize(1290, 600);
        view->OnInitialUpdate();
    }

    void setSeries(const NightBuckets& night) {
        view->SetChartSeries(night.bucketCount, night.snoreLevels, night.rangeStart, night.rangeEnd,
                             night.sensorMaskTexts, night.actionStates, night.timeLabels);
    }

    void show(const NightBuckets& night) {
        setSeries(night);
        view->show();
    }

    static int scrollWidth(const CDormivoView& v) {
        return v.horizontalScrollBar()->maximum() + v.clientWidth();
    }

    // The columns of the visible client that hold a range marker's colour.
    std::vector<int> markerColumns() {
        const QImage shown =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<int> columns;
        for (int x = 0; x < shown.width(); ++x) {
            int marker = 0;
            for (int y = 30; y < 300; ++y)
                marker += shown.pixel(x, y) == chartColour::kMarker;
            if (marker > 100)
                columns.push_back(x);
        }
        return columns;
    }

    StringTable strings;
    std::unique_ptr<CDormivoView> view;
};

TEST_F(ChartView, StartsOnTheWideCanvasWithTheCaptionsOfThePage) {
    CDormivoView fresh(strings);
    EXPECT_EQ(fresh.canvasWidth(), 1366);
    fresh.OnInitialUpdate();
    EXPECT_EQ(fresh.canvasWidth(), 13000);
    EXPECT_EQ(scrollWidth(fresh), 13000);
    EXPECT_EQ(view->captions().snoring, QStringLiteral("Snoring"));
    EXPECT_EQ(view->captions().nightSelection, QStringLiteral("Night Recording Selection"));
    EXPECT_EQ(view->captions().effectiveness, QStringLiteral("Effectiveness"));
}

TEST_F(ChartView, CopiesTheSeries) {
    NightBuckets night = test::nightOf({1, 2, 3}, {"1", "2", "3"}, 0, 2);
    show(night);
    night.snoreLevels[1] = 5;
    night.timeLabels[0] = "changed";
    EXPECT_EQ(view->night().bucketCount, 3);
    EXPECT_EQ(view->night().snoreLevels[1], 2);
    EXPECT_EQ(view->night().timeLabels[0], "[22:00:00]");
    EXPECT_EQ(view->night().rangeEnd, 2);
}

TEST_F(ChartView, RecordsTheMarksOfTheHeadOnThePillowWhenRepainted) {
    show(test::nightOf({0, 0, 0, 0, 0}, {"0", "3", "0", "10", "0"}, 0, 4));
    view->resetMarks();
    view->showRange(true, false);
    EXPECT_EQ(view->canvasWidth(), view->clientWidth() - 2);
    EXPECT_EQ(view->firstMark(), 2);
    EXPECT_EQ(view->lastMark(), 4);

    // The first mark stays until it is reset; the last follows the night.
    show(test::nightOf({0, 0, 0}, {"1", "0", "0"}, 0, 2));
    view->redrawNow();
    EXPECT_EQ(view->firstMark(), 2);
    EXPECT_EQ(view->lastMark(), 1);
    view->resetMarks();
    view->redrawNow();
    EXPECT_EQ(view->firstMark(), 1);
}

TEST_F(ChartView, AHiddenViewStillReportsItsMarks) {
    setSeries(test::nightOf({0, 0, 0}, {"0", "1", "0"}, 0, 2));
    ASSERT_FALSE(view->isVisible());
    view->showRange(true, false);
    EXPECT_EQ(view->firstMark(), 2);
    EXPECT_EQ(view->lastMark(), 2);
}

TEST_F(ChartView, AChosenRangeFillsTheWidthWithBothMarkersInView) {
    const std::vector<int> levels(1100, 0);
    const std::vector<std::string> masks(1100, "1");
    struct Case {
        int rangeStart;
        int rangeEnd;
    };
    // The last one is short and late: its canvas outgrows 13000 pixels.
    for (const Case c : {Case{0, 1099}, Case{300, 420}, Case{1000, 1090}, Case{700, 710}}) {
        SCOPED_TRACE(testing::Message() << c.rangeStart << ".." << c.rangeEnd);
        show(test::nightOf(levels, masks, c.rangeStart, c.rangeEnd));
        view->showRange(false, true);
        const int w = view->clientWidth();
        EXPECT_EQ(view->canvasWidth(), *rangeCanvasWidth(w, c.rangeStart, c.rangeEnd));
        EXPECT_EQ(scrollWidth(*view), std::max(13000, view->canvasWidth()));
        EXPECT_EQ(view->scrollPosition().x(), rangeScrollX(view->canvasWidth(), c.rangeStart));
        const auto columns = markerColumns();
        ASSERT_FALSE(columns.empty());
        EXPECT_NEAR(columns.front(), 20, 1);
        EXPECT_NEAR(columns.back(), w - 20, 1);
    }
}

TEST_F(ChartView, TheSameEntryTwiceKeepsTheCanvas) {
    show(test::nightOf(std::vector<int>(600, 0), std::vector<std::string>(600, "0"), 300, 420));
    view->showRange(false, true);
    const int zoomed = view->canvasWidth();
    show(test::nightOf(std::vector<int>(600, 0), std::vector<std::string>(600, "0"), 400, 400));
    view->showRange(false, true);
    EXPECT_EQ(view->canvasWidth(), zoomed);
}

TEST_F(ChartView, ClearingTheNightDrawsNoCurves) {
    show(test::nightOf({3, 3, 3}, {"fff", "fff", "fff"}, 0, 0));
    view->showRange(true, false);
    view->clearNight();
    EXPECT_EQ(view->night().bucketCount, 0);
    view->redrawNow();
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_NE(shown.pixel(x, y), chartColour::kHead) << x << "," << y;
}

} // namespace
} // namespace dormivo
