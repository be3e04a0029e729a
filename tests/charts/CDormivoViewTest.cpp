/*
 * Google Test cases drive a CDormivoView through its public calls and check what it draws,
 * scrolls, copies, prints and tells a screen reader. The ChartView fixture builds and initialises
 * a 1290x600 view. Its setSeries hands the view raw arrays, while showPlaced first lays the canvas
 * out with placeCanvas and clampedScrollX and then calls showChart, as the analysis flow would.
 * Pixel checks grab the viewport and count pixels of the chart colours. ChartPrinting adds a
 * placed 300-bucket night with range texts and sends the printer to a PDF in a temporary
 * directory, and whenShown answers modal dialogs by polling for them.
 */
#include "charts/CDormivoView.h"
#include "analysis/AnalysisFlow.h"
#include "charts/BucketReadout.h"
#include "charts/ChartGeometry.h"
#include "charts/ChartStyle.h"
#include "charts/ReadoutText.h"
#include "layout/CanvasRule.h"
#include "platform/StringTable.h"
#include "tests/charts/ChartNights.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>
#include <memory>

namespace dormivo {
namespace {

class ChartView : public testing::Test {
protected:
    // The view takes the fixture's string table, which is declared before the view and so is
    // constructed first and destroyed last.
    ChartView() : view(std::make_unique<CDormivoView>(strings)) {
        view->resize(1290, 600);
        view->OnInitialUpdate();
    }

    // Passes the night's arrays field by field; CopiesTheSeries shows that the view keeps its own
    // copy of them.
    void setSeries(const NightBuckets& night) {
        view->SetChartSeries(night.bucketCount, night.snoreLevels, night.rangeStart, night.rangeEnd,
                             night.sensorMaskTexts, night.actionStates, night.timeLabels);
    }

    void show(const NightBuckets& night) {
        setSeries(night);
        view->show();
    }

    // Shows the night as the analysis flow asks after a choice: the whole
    // night across the client, or its range spread over it, scrolled to the
    // range when asked.
    void showPlaced(const NightBuckets& night, bool wholeNight, bool scrollToRange,
                    const RangeTexts& texts = {}) {
        // The view is shown before its client width is read, and that one width feeds both the
        // placement and the scroll clamp.
        view->show();
        const int w = view->clientWidth();
        const CanvasPlacement p = placeCanvas(view->canvasWidth(), w, night.rangeStart,
                                              night.rangeEnd, wholeNight, scrollToRange);
        std::optional<int> scroll;
        // When placeCanvas gives no scroll position, an empty optional is passed on; otherwise the
        // position is clamped against the new canvas width and the client width.
        if (p.scrollX)
            scroll = clampedScrollX(*p.scrollX, p.canvasWidth, w);
        view->showChart({&night, night.rangeStart, night.rangeEnd, p.canvasWidth, scroll, texts});
    }

    static int scrollWidth(const CDormivoView& v) {
        // Recovers the scrollable content width from the scroll bar: for the 13000-pixel initial
        // canvas, the maximum plus the client width gives 13000.
        return v.horizontalScrollBar()->maximum() + v.clientWidth();
    }

    // The columns of the visible client that hold a range marker's colour.
    std::vector<int> markerColumns() {
        // Converting to RGB32 lets pixel() be compared exactly against the colour constant.
        const QImage shown =
            view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        std::vector<int> columns;
        for (int x = 0; x < shown.width(); ++x) {
            int marker = 0;
            // Rows 30 to 299 give 270 samples per column, so a column counts only when more than
            // 100 of them, over a third, are the marker colour.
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

// Before OnInitialUpdate the canvas is 1366 pixels wide; afterwards it is 13000, and the scroll
// range follows it.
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

// The source night is changed after it is handed over, and the view still reports level 2 and its
// own first label, so it holds a copy.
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

TEST_F(ChartView, TheWholeNightFitsTheClient) {
    const NightBuckets night = test::nightOf({0, 0, 0, 0, 0}, {"0", "3", "0", "10", "0"}, 0, 4);
    showPlaced(night, true, false);
    // A whole-night placement leaves the canvas two pixels narrower than the client, so no
    // horizontal scrolling is needed.
    EXPECT_EQ(view->canvasWidth(), view->clientWidth() - 2);
}

// For each range, the canvas takes the width rangeCanvasWidth gives, the scroll lands where
// rangeScrollX puts the range start, and both markers sit about 20 pixels in from the client's
// edges.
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
        const NightBuckets night = test::nightOf(levels, masks, c.rangeStart, c.rangeEnd);
        showPlaced(night, false, true);
        const int w = view->clientWidth();
        EXPECT_EQ(view->canvasWidth(), *rangeCanvasWidth(w, c.rangeStart, c.rangeEnd));
        // std::max covers a canvas narrower than the client, where the scroll width stays at the
        // client width.
        EXPECT_EQ(scrollWidth(*view), std::max(w, view->canvasWidth()));
        EXPECT_EQ(view->scrollPosition().x(), rangeScrollX(view->canvasWidth(), c.rangeStart));
        const auto columns = markerColumns();
        ASSERT_FALSE(columns.empty());
        EXPECT_NEAR(columns.front(), 20, 1);
        EXPECT_NEAR(columns.back(), w - 20, 1);
    }
}

// A second placement whose range is a single bucket (start equals end) leaves the canvas at the
// width of the earlier zoomed range.
TEST_F(ChartView, TheSameEntryTwiceKeepsTheCanvas) {
    const NightBuckets zoomedNight =
        test::nightOf(std::vector<int>(600, 0), std::vector<std::string>(600, "0"), 300, 420);
    showPlaced(zoomedNight, false, true);
    const int zoomed = view->canvasWidth();
    const NightBuckets sameEntry =
        test::nightOf(std::vector<int>(600, 0), std::vector<std::string>(600, "0"), 400, 400);
    showPlaced(sameEntry, false, true);
    EXPECT_EQ(view->canvasWidth(), zoomed);
}

TEST_F(ChartView, ClearingTheNightDrawsNoCurves) {
    const NightBuckets night = test::nightOf({3, 3, 3}, {"fff", "fff", "fff"}, 0, 0);
    showPlaced(night, true, false);
    view->clearNight();
    EXPECT_EQ(view->night().bucketCount, 0);
    // The repaint forces a paint of the cleared night before the grab, so no head-colour pixel may
    // remain anywhere.
    view->viewport()->repaint();
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            ASSERT_NE(shown.pixel(x, y), chartColour::kHead) << x << "," << y;
}

} // namespace
} // namespace dormivo

namespace dormivo {
namespace {

// Runs `act` on the modal dialog of type Dialog once it is up.
template <typename Dialog> void whenShown(const std::function<void(Dialog&)>& act) {
    // The timer lives on the heap because it must keep firing while filePrint or filePrintPreview
    // blocks in the dialog's modal loop; deleteLater frees it once the dialog has been found.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // Checked on every 10 ms tick, so act runs exactly once, from inside the dialog's own
        // event loop.
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start();
}

QString pdfText(const QString& path) {
    QProcess pdftotext;
    // The "-" argument makes pdftotext write the text to standard output, which is read back after
    // the process ends.
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

class ChartPrinting : public ChartView {
protected:
    // Every printing test starts from the whole night placed with its range texts, with output
    // routed to a PDF file that does not exist yet.
    ChartPrinting() {
        showPlaced(night, true, false,
                   {"[2013-05-07 22:00:00]",
                    "[22:10:00]    20",
                    "[00:20:00]    280",
                    {.tas = "360s", .tpa = "540s", .tss = "", .er = "33%", .eis = ""}});
        view->printer().setOutputFormat(QPrinter::PdfFormat);
        view->printer().setOutputFileName(pdf);
    }

    // 300 buckets at level 1 with mask "3f", ranged from bucket 20 to bucket 280.
    const NightBuckets night =
        test::nightOf(std::vector<int>(300, 1), std::vector<std::string>(300, "3f"), 20, 280);
    // dir must be declared before pdf, because pdf's initialiser builds the file path from it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
};

TEST_F(ChartPrinting, PrintsOneLandscapePageWithTheFooterThroughTheDialog) {
    view->printer().setPageOrientation(QPageLayout::Portrait); // as Print Setup may leave it
    whenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.accept(); });
    view->filePrint();
    EXPECT_EQ(view->printer().pageLayout().orientation(), QPageLayout::Landscape);
    ASSERT_TRUE(QFile::exists(pdf));
    const QString text = pdfText(pdf);
    for (const char* expected : {"Night Recording Selection", "[2013-05-07 22:00:00]", "START Time",
                                 "[22:10:00]", "End Time(next)", "[00:20:00]", "360s", "540s",
                                 "33%", "Snoring Level", "Dormivo version"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // The range entries appear in print only as their times, without the numbers that follow them
    // in the selectors.
    EXPECT_FALSE(text.contains(QLatin1String("[22:10:00]    20"))) << "range texts are cut";
    // pdftotext ends each page with a form feed, so exactly one means a single page.
    EXPECT_EQ(text.count(QChar('\f')), 1) << "one page";
}

// Print Setup is the first a user may open: it shows the page landscape.
// A screen reader names the chart and tells its night, range and totals.
TEST_F(ChartPrinting, AScreenReaderHearsTheNightTheRangeAndItsTotals) {
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view.get());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Night chart"));
    EXPECT_EQ(chart->text(QAccessible::Description),
              QStringLiteral("Night [2013-05-07 22:00:00], range [22:10:00] to [00:20:00]: total "
                             "actual snoring time 360s, total pillow action time 540s, "
                             "effectiveness 33%"));
    // Once the night is cleared, the same accessible interface reports an empty description.
    view->clearNight();
    EXPECT_TRUE(chart->text(QAccessible::Description).isEmpty()) << "no night, nothing to tell";
}

TEST_F(ChartPrinting, ThePrinterIsLandscapeBeforeTheFirstPrint) {
    CDormivoView fresh(strings);
    EXPECT_EQ(fresh.printer().pageLayout().orientation(), QPageLayout::Landscape);
}

// A rejected print dialog must not produce the PDF file at all.
TEST_F(ChartPrinting, ACancelledDialogPrintsNothing) {
    whenShown<QPrintDialog>([](QPrintDialog& dialog) { dialog.reject(); });
    view->filePrint();
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(ChartPrinting, PreviewShowsTheOneLandscapePage) {
    int pages = 0;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // The lambda captures by reference and fills pages and orientation inside the modal loop,
    // before filePrintPreview returns.
    whenShown<QPrintPreviewDialog>([&](QPrintPreviewDialog& dialog) {
        auto* preview = dialog.findChild<QPrintPreviewWidget*>();
        // Rendering the preview first makes pageCount reflect the pages actually laid out.
        preview->updatePreview();
        pages = preview->pageCount();
        orientation = preview->orientation() == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                       : QPageLayout::Portrait;
        dialog.reject();
    });
    view->filePrintPreview();
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(orientation, QPageLayout::Landscape);
}

TEST_F(ChartView, ContextMenuCopiesTheChartAsShown) {
    const NightBuckets night = test::nightOf({0, 0, 0, 0}, {"fff", "fff", "fff", "fff"}, 0, 0);
    showPlaced(night, false, true);
    const auto menu = view->createContextMenu();
    EXPECT_EQ(menu->objectName(), QStringLiteral("menu119"));
    const QStringList names{"cmd57635", "cmd57634", "cmd57637"};
    const QStringList labels{"Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"};
    for (int i = 0; i < 3; ++i) {
        auto* action = menu->findChild<QAction*>(names[i]);
        ASSERT_TRUE(action) << names[i].toStdString();
        EXPECT_EQ(action->text(), labels[i]);
        // Cut and Paste are present but disabled; only Copy is enabled.
        EXPECT_EQ(action->isEnabled(), i == 1) << "only Copy acts";
    }
    QGuiApplication::clipboard()->clear();
    menu->findChild<QAction*>(QStringLiteral("cmd57634"))->trigger();
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    // The copied image must match the viewport pixel for pixel, not the whole canvas.
    ASSERT_EQ(copied.size(), view->viewport()->size());
    EXPECT_EQ(copied, view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
    int head = 0;
    for (int y = 0; y < copied.height(); ++y)
        for (int x = 0; x < copied.width(); ++x)
            head += copied.pixel(x, y) == chartColour::kHead;
    // More than 100 head-colour pixels show that the copy holds the drawn curves and not a blank
    // area.
    EXPECT_GT(head, 100);
}

// Ctrl+C on the chart does what the context menu's Copy offers.
TEST_F(ChartView, CtrlCCopiesTheChartAsShown) {
    const NightBuckets night = test::nightOf({0, 0, 0, 0}, {"fff", "fff", "fff", "fff"}, 0, 0);
    showPlaced(night, false, true);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view.get(), Qt::Key_C, Qt::ControlModifier);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied, view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The chart scrolls only across: the wheel moves it along the night, down
// (towards the user) to later buckets.
TEST_F(ChartView, TheWheelScrollsAlongTheNight) {
    const NightBuckets night =
        test::nightOf(std::vector<int>(1000, 0), std::vector<std::string>(1000, "1"), 300, 420);
    showPlaced(night, false, true);
    const struct {
        const char* name;
        QPoint angle;
        int direction;
    } cases[] = {{"down", {0, -120}, 1}, {"up", {0, 120}, -1}, {"sideways", {-120, 0}, 1}};
    for (const auto& c : cases) {
        const int before = view->scrollPosition().x();
        const QPointF at(100, 100);
        QWheelEvent wheel(at, view->viewport()->mapToGlobal(at), {}, c.angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
        const int moved = view->scrollPosition().x() - before;
        EXPECT_GT(moved * c.direction, 0) << c.name;
        EXPECT_EQ(view->scrollPosition().y(), 0) << c.name;
    }
}

// The readout speaks the language of the string table, and a time label
// from a damaged file is shown as it is, not taken for a placeholder.
TEST(ChartReadout, SpeaksTheLanguageOfTheLibrary) {
    // Field order follows the expected texts: kind, bucket, time label, snoring level, sensor
    // cells, pillow action.
    const BucketReading sample{BucketReading::Kind::Sample, 35, "[22:17:30]", 3, {4, 5, 6}, 1};
    const BucketReading noCells{BucketReading::Kind::Sample, 2, "[%2:%1]", 0, {}, 0};
    const BucketReading lost{BucketReading::Kind::LinkLost, 7, "[22:20:00]", 0, {}, 0};
    // A bucket past the end has an empty label, and its text starts directly with the bucket
    // number.
    const BucketReading past{BucketReading::Kind::PastTheEnd, 1199, "", 0, {}, 0};
    const struct {
        const char* library;
        const BucketReading& reading;
        const char* text;
    } cases[] = {
        {nullptr, sample,
         "[22:17:30]  Bucket 35: snoring level 3, sensor cells 4 5 6, pillow action 1"},
        {nullptr, noCells,
         "[%2:%1]  Bucket 2: snoring level 0, sensor cells none, pillow action 0"},
        {nullptr, lost, "[22:20:00]  Bucket 7: pillow link lost, no data"},
        {nullptr, past, "Bucket 1199: empty, past the end of the night"},
        {"MultiLang_ger.qm", sample,
         "[22:17:30]  Abschnitt 35: Schnarchstufe 3, Sensorfelder 4 5 6, Kissenaktion 1"},
        {"MultiLang_ger.qm", noCells,
         "[%2:%1]  Abschnitt 2: Schnarchstufe 0, Sensorfelder keine, Kissenaktion 0"},
        {"MultiLang_chn.qm", lost, "[22:20:00]  时段 7：枕头连接中断，无数据"},
        {"MultiLang_chn.qm", past, "时段 1199：空，已超出夜晚结束"},
    };
    for (const auto& c : cases) {
        // A fresh table for each case, so a library loaded in an earlier case cannot carry over; a
        // null library keeps the built-in English strings.
        StringTable strings;
        if (c.library) {
            ASSERT_TRUE(strings.loadLibrary(QString::fromLatin1(c.library)));
        }
        EXPECT_EQ(readoutText(strings, c.reading), QString::fromUtf8(c.text));
    }
}

TEST(ChartViewMenu, LabelsFollowTheLanguageLibrary) {
    StringTable chinese;
    ASSERT_TRUE(chinese.loadLibrary(QStringLiteral("MultiLang_chn.qm")));
    CDormivoView view(chinese);
    const auto menu = view.createContextMenu();
    const auto actions = menu->actions();
    // The menu holds exactly the three edit actions, labelled from the loaded Chinese library.
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("剪切(&T)\tCtrl+X"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("复制(&C)\tCtrl+C"));
    EXPECT_EQ(actions[2]->text(), QStringLiteral("粘贴(&P)\tCtrl+V"));
}

TEST(ChartViewMenu, CommandsTheWindowGivesTheViewFollowASeparator) {
    StringTable strings;
    CDormivoView view(strings);
    QAction journal(QStringLiteral("&Journal..."));
    view.addAction(&journal);
    const auto menu = view.createContextMenu();
    const auto actions = menu->actions();
    // An action added to the view with addAction follows the three edit actions and a separator,
    // at index 4.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[3]->isSeparator());
    EXPECT_EQ(actions[4], &journal);
}

} // namespace
} // namespace dormivo
