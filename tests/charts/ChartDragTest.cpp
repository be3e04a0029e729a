// The chart view beside a real analysis page, offscreen: the pointer's
// readout and choosing a range by dragging across the chart.
#include "analysis/ui/CUnderFormView.h"
#include "charts/CDormivoView.h"
#include "charts/ChartGeometry.h"
#include "platform/StringTable.h"
#include "tests/support/RecordedMessages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRubberBand>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace dormivo::test {
namespace {

// Forty minutes every 30 s from 22:00:00 with the head on the pillow, the
// pillow acting now and then and some snoring: entries every ten buckets.
QByteArray nightOfEightyBuckets() {
    QByteArray text = "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n";
    // Bucket i is stamped 22:(i/2):(i%2*30), gets snoring level 3 when i is a multiple of 7 and
    // pillow action 1 when i is a multiple of 5; e.g. bucket 35 is [22:17:30] with level 3 and
    // action 1, and mask 1f0 sets sensor cells 4 to 8.
    for (int i = 0; i < 80; ++i)
        text += QStringLiteral("[22:%1:%2]:[%3][1f0][%4]\r\n")
                    .arg(i / 2, 2, 10, QLatin1Char('0'))
                    .arg(i % 2 * 30, 2, 10, QLatin1Char('0'))
                    .arg(i % 7 == 0 ? 3 : 0)
                    .arg(i % 5 == 0 ? 1 : 0)
                    .toLatin1();
    return text;
}

// What the view tells of the pointer; a drag goes on to the page, as the
// analysis screen's window hands it on.
struct PointerLog final : ChartPointerListener {
    void bucketHovered(const QString& readout) override { hovered.push_back(readout); }
    void hoverLeft() override { ++left; }
    void rangeDragged(int fromBucket, int toBucket) override {
        // Without a page the drag is only dropped; with one it is handed on as a chosen range.
        if (page)
            page->chooseDraggedRange(fromBucket, toBucket);
    }

    CUnderFormView* page = nullptr;
    std::vector<QString> hovered;
    int left = 0;
};

// A page with its own chart view, as the analysis screen lays them out.
struct PageWithChart {
    PageWithChart(const StringTable& strings, RecordedMessages& messages, const QString& path)
        : view(std::make_unique<CDormivoView>(strings)) {
        view->resize(1290, 560);
        view->show();
        view->OnInitialUpdate();
        AnalysisPageContext context{.strings = strings,
                                    .messages = messages,
                                    .recordingPath = [path] { return path; },
                                    .backToMonitoring = [] { return true; },
                                    .screenClass = 3,
                                    .versionLine = QString()};
        page = std::make_unique<CUnderFormView>(std::move(context), *view);
        page->resize(1350, 130);
        page->show();
        page->OnInitialUpdate();
        // The listener is attached only after the page exists, so the first drag already reaches
        // it.
        pointer.page = page.get();
        view->setPointerListener(&pointer);
    }

    QComboBox* selector(int id) const {
        return page->findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
    }
    QString label(int id) const {
        return page->findChild<QLabel*>(QStringLiteral("ctl%1").arg(id))->text();
    }
    // Where bucket k lies in the viewport as the view now shows it.
    QPoint bucketPoint(int bucket) const {
        // Builds the chart's geometry over the current client and canvas; bucket k is drawn at x(k
        // + 1), and subtracting the scroll turns that canvas x into a viewport x.
        const ChartGeometry g({0, 0, view->clientWidth(), view->viewport()->height()},
                              view->canvasWidth());
        return {g.x(bucket + 1) - view->scrollPosition().x(), 200};
    }
    void move(int bucket) { QTest::mouseMove(view->viewport(), bucketPoint(bucket)); }

    PointerLog pointer;
    std::unique_ptr<CDormivoView> view;
    std::unique_ptr<CUnderFormView> page;
};

class ChartDrag : public ::testing::Test {
protected:
    ChartDrag() {
        QFile file(dir.filePath("night.gnf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(nightOfEightyBuckets());
        // The fixture keeps the written file's path for each page it builds.
        path = file.fileName();
    }

    QTemporaryDir dir;
    StringTable strings;
    RecordedMessages messages;
    QString path;
};

TEST_F(ChartDrag, TheReadoutFollowsThePointerAndEndsWhenItLeaves) {
    PageWithChart shown(strings, messages, path);
    const std::vector<QString>& hovered = shown.pointer.hovered;
    shown.move(35);
    // A single move to bucket 35 must produce exactly one readout.
    ASSERT_EQ(hovered.size(), 1u);
    EXPECT_EQ(hovered.back(),
              QStringLiteral("[22:17:30]  Bucket 35: snoring level 3, sensor cells 4 5 6 7 8, "
                             "pillow action 1"));
    // A Leave event on the viewport ends the readout with one hoverLeft call.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(shown.view->viewport(), &leave);
    EXPECT_EQ(shown.pointer.left, 1);
    EXPECT_TRUE(shown.view->findChildren<QRubberBand*>().front()->isHidden())
        << "hovering draws nothing";
}

TEST_F(ChartDrag, ADragChoosesTheNearestEntriesWithTheTotalsOfChoosingThemByHand) {
    PageWithChart dragged(strings, messages, path);
    ASSERT_EQ(dragged.selector(820)->itemText(2), QStringLiteral("[22:10:00]    20"));
    ASSERT_EQ(dragged.selector(821)->itemText(5), QStringLiteral("[22:25:00]    50"));
    // The totals of the whole night are kept so the check after the drag can show that they
    // changed.
    const QString wholeTas = dragged.label(1063);

    // From bucket 53 leftward to bucket 18: entries 20 and 50.
    QTest::mousePress(dragged.view->viewport(), Qt::LeftButton, {}, dragged.bucketPoint(53));
    dragged.move(18);
    QRubberBand* band = dragged.view->findChildren<QRubberBand*>().front();
    EXPECT_TRUE(band->isVisible()) << "a band while dragging";
    QTest::mouseRelease(dragged.view->viewport(), Qt::LeftButton, {}, dragged.bucketPoint(18));
    EXPECT_FALSE(band->isVisible());
    EXPECT_EQ(dragged.selector(820)->currentIndex(), 2);
    EXPECT_EQ(dragged.selector(821)->currentIndex(), 5);

    PageWithChart byHand(strings, messages, path);
    // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a user's
    // pick in the combo box would emit it.
    for (const auto& [id, index] : {std::pair{820, 2}, std::pair{821, 5}}) {
        byHand.selector(id)->setCurrentIndex(index);
        emit byHand.selector(id)->activated(index);
    }
    for (int id : {1063, 1064, 1058})
        EXPECT_EQ(dragged.label(id), byHand.label(id)) << "ctl" << id;
    EXPECT_NE(dragged.label(1063), wholeTas) << "the range changed the figures";
    EXPECT_EQ(dragged.view->night().rangeStart, 20);
    EXPECT_EQ(dragged.view->night().rangeEnd, 50);
    EXPECT_EQ(dragged.view->canvasWidth(), byHand.view->canvasWidth());
    EXPECT_EQ(dragged.view->scrollPosition(), byHand.view->scrollPosition());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartDrag, EscapeOrAClickWithoutMovingChoosesNothing) {
    PageWithChart shown(strings, messages, path);
    const int start = shown.selector(820)->currentIndex();
    const int end = shown.selector(821)->currentIndex();
    const int canvas = shown.view->canvasWidth();

    QTest::mousePress(shown.view->viewport(), Qt::LeftButton, {}, shown.bucketPoint(25));
    shown.move(60);
    // Escape during the drag hides the band, and the release that follows must not choose a range.
    QTest::keyClick(shown.view.get(), Qt::Key_Escape);
    QRubberBand* band = shown.view->findChildren<QRubberBand*>().front();
    EXPECT_FALSE(band->isVisible()) << "the band goes with the drag";
    QTest::mouseRelease(shown.view->viewport(), Qt::LeftButton, {}, shown.bucketPoint(60));

    // A click without movement must leave both selections and the canvas width unchanged.
    QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, {}, shown.bucketPoint(40));

    EXPECT_EQ(shown.selector(820)->currentIndex(), start);
    EXPECT_EQ(shown.selector(821)->currentIndex(), end);
    EXPECT_EQ(shown.view->canvasWidth(), canvas);
}

} // namespace
} // namespace dormivo::test
