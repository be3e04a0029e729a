/*
 * Opens the monitoring page on a PageBench and checks its live monitors both as drawn and as
 * reported. Level rows and sensor cells are read back as pixels from a page grab after a sample is
 * stored and the cells are refreshed. Paint events are counted to show that only changed cells
 * repaint, and the USB lamp's colours are sampled from its group box. A refused serial port's note
 * and tooltip are followed until the fake pillow appears, and the last test checks what the page
 * resets on entry.
 */
#include "tests/page/PageFixture.h"

#include "recording/ui/LiveMonitorRules.h"
#include "recording/ui/MonitorCell.h"
#include "recording/ui/UsbLampBox.h"

#include <QEvent>
#include <QImage>

#include <QLabel>

#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace dormivo::test {
namespace {

// Lit level rows are amber and unlit ones green; set sensor cells are green and clear ones blue.
const QColor kAmber(238, 199, 16);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);

QColor pixelAtCentre(const QImage& shot, QWidget& page, QWidget& cell) {
    // The grab is of the whole page, so the cell's centre is mapped into page coordinates before
    // sampling.
    const QPoint centre = cell.mapTo(&page, cell.rect().center());
    return shot.pixelColor(centre);
}

QWidget& control(QWidget& page, int id) {
    auto* w = page.findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
    // A missing control is recorded as a failure and the page is returned in its place, so the
    // checks go on and fail on colour rather than crash.
    if (w == nullptr) {
        ADD_FAILURE() << "no control " << id;
        return page;
    }
    return *w;
}

// One sample and the picture it must produce: litRows and setBits are given as expectations, not
// derived from level and mask by the test.
struct CellCase {
    std::uint8_t level;
    std::uint16_t mask;
    int litRows;           // counted from the bottom row ("No snoring")
    std::uint16_t setBits; // which cells show green
};

void PrintTo(const CellCase& c, std::ostream* os) {
    *os << "level " << int(c.level) << ", mask 0x" << std::hex << c.mask;
}

class MonitorColoursTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(MonitorColoursTest, CellsReadBackFromTheScreenInTheirColours) {
    const CellCase& c = GetParam();
    PageBench bench;
    auto page = bench.openPage();
    page->show();
    ASSERT_TRUE(processUntil([&] { return page->isVisible(); }));

    FrameValues values;
    values.snoreLevel = c.level;
    values.sensorMask = c.mask;
    bench.link.liveSample.store(values);
    page->refreshMonitorCells();
    const QImage shot = page->grab().toImage();

    for (int row = 0; row < kLevelRows; ++row) {
        // Row 0 is the top; with litRows 4 only the last four rows, the bottom ones, must be lit.
        const bool lit = row >= kLevelRows - c.litRows;
        EXPECT_EQ(pixelAtCentre(shot, *page, control(*page, kLevelRowIds[row])),
                  lit ? kAmber : kGreen)
            << "row " << kLevelRowIds[row] << " at level " << int(c.level);
    }
    for (int cell = 0; cell < kSensorCells; ++cell) {
        // The first cell reads the highest bit, kSensorCells - 1, and the last cell reads bit 0.
        const bool set = (c.setBits >> (kSensorCells - 1 - cell)) & 1u;
        EXPECT_EQ(pixelAtCentre(shot, *page, control(*page, kSensorCellIds[cell])),
                  set ? kGreen : kBlue)
            << "cell " << kSensorCellIds[cell] << " for mask " << c.mask;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Samples, MonitorColoursTest,
    ::testing::Values(CellCase{0, 0x001, 1, 0x001}, CellCase{3, 0x800, 4, 0x800},
                      CellCase{7, 0xFFF, 6, 0xFFF}, CellCase{0, 0x000, 1, 0x000},
                      CellCase{5, 0x5A5, 6, 0x5A5}, CellCase{1, 0xF000, 2, 0x000},
                      CellCase{8, 0x0F0, 6, 0x0F0}),
    [](const ::testing::TestParamInfo<CellCase>& info) {
        return QStringLiteral("Level%1Mask%2")
            .arg(info.param.level)
            .arg(info.param.mask, 3, 16, QLatin1Char('0'))
            .toStdString();
    });

// Counts the paint events each monitor cell receives.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints[watched->objectName()];
        }
        // Returning false lets every paint still reach the cell.
        return false;
    }
    std::map<QString, int> paints;
};

TEST(LiveMonitors, OnlyTheCellsThatChangeAreRepainted) {
    PageBench bench;
    auto page = bench.openPage();
    page->show();
    ASSERT_TRUE(processUntil([&] { return page->isVisible(); }));

    PaintCounter counter;
    for (MonitorCell* cell : page->findChildren<MonitorCell*>()) {
        cell->installEventFilter(&counter);
    }
    FrameValues values; // level 0, mask 0: what the page shows on entry
    values.sensorMask = 0x001;
    values.snoreLevel = 1;
    bench.link.liveSample.store(values);
    page->refreshMonitorCells();
    // Refreshing again with the same sample must not repaint anything, which the expected counts
    // of exactly one check.
    page->refreshMonitorCells();
    // Paints arrive through the event loop, so this waits until both changed cells have painted.
    ASSERT_TRUE(processUntil([&] { return counter.paints.size() >= 2; }));

    // Level 0 to 1 changes one row and mask bit 0 changes one cell; no other cell may appear in
    // the map.
    const std::map<QString, int> expected{{QStringLiteral("ctl1019"), 1},
                                          {QStringLiteral("ctl1025"), 1}};
    EXPECT_EQ(counter.paints, expected);
}

TEST(LiveMonitors, LampShowsItsColourInsideTheGroupBoxOrNothing) {
    PageBench bench;
    auto page = bench.openPage();
    page->show();
    ASSERT_TRUE(processUntil([&] { return page->isVisible(); }));
    auto* box = page->findChild<UsbLampBox*>(QStringLiteral("ctl1041"));
    ASSERT_NE(box, nullptr);
    // lampRect is in the box's own coordinates, and each sample comes from a fresh grab of the box
    // alone.
    const QPoint centre = box->lampRect().center();
    page->setUsbLamp(0);
    // The unlit colour is whatever the box shows for lamp 0; the last check only requires it to
    // differ from lamp 1's grey.
    const QColor unlit = box->grab().toImage().pixelColor(centre);

    const std::map<int, QColor> lamps{
        {1, QColor(240, 240, 240)}, {2, QColor(10, 200, 10)}, {3, QColor(200, 200, 10)}};
    for (const auto& [lamp, colour] : lamps) {
        page->setUsbLamp(lamp);
        EXPECT_EQ(box->grab().toImage().pixelColor(centre), colour) << "lamp " << lamp;
    }
    page->setUsbLamp(0);
    EXPECT_EQ(box->grab().toImage().pixelColor(centre), unlit);
    EXPECT_NE(unlit, QColor(240, 240, 240));
}

TEST(LiveMonitors, ARefusedPortIsToldUnderTheLampUntilItOpens) {
    struct Case {
        const char* library; // none: the built-in English
        const char* note;
        const char* tip;
    };
    const Case cases[] = {
        {nullptr,
         "The pillow's port /dev/fake-pillow was refused: join the dialout group and log in again.",
         "Permission to open /dev/fake-pillow was refused. Add the user to the dialout group (sudo "
         "usermod -aG dialout $USER), then log out and in again."},
        {"MultiLang_ger.qm",
         "Der Zugriff auf den Anschluss /dev/fake-pillow des Kissens wurde verweigert: Treten Sie "
         "der Gruppe dialout bei und melden Sie sich neu an.",
         "Das Öffnen von /dev/fake-pillow wurde nicht erlaubt. Fügen Sie den Benutzer der Gruppe "
         "dialout hinzu (sudo usermod -aG dialout $USER), melden Sie sich dann ab und wieder an."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library ? c.library : "English");
        // A fresh bench for each case keeps a loaded string library from reaching the next case.
        PageBench bench;
        if (c.library) {
            ASSERT_TRUE(bench.strings.loadLibrary(QString::fromLatin1(c.library)));
        }
        // While the pillow is absent, every open fails as PermissionDenied, which the page must
        // report in the note and the label's tooltip rather than in a message box.
        bench.pillow.absentAs = OpenFailure::PermissionDenied;
        auto page = bench.openPage();
        page->show();
        auto* label = page->findChild<QLabel*>(QStringLiteral("ctl1043"));
        auto* note = page->findChild<QLabel*>(QStringLiteral("portNote"));
        ASSERT_TRUE(label && note);
        ASSERT_TRUE(processUntil([&] { return note->isVisible(); }));
        EXPECT_EQ(note->text().toStdString(), c.note);
        EXPECT_EQ(label->toolTip().toStdString(), c.tip);
        EXPECT_EQ(page->usbLamp(), 1);
        EXPECT_TRUE(bench.messages.shown.empty()) << "no message box";

        // Once the fake port opens, the lamp turns to 2 and the note and tooltip are cleared; the
        // log holds only its entry line.
        bench.pillow.setPresent(true);
        ASSERT_TRUE(processUntil([&] { return page->usbLamp() == 2; }));
        EXPECT_FALSE(note->isVisible());
        EXPECT_TRUE(label->toolTip().isEmpty());
        EXPECT_EQ(bench.logLines().size(), 1u) << "nothing logged but the entry";
    }
}

TEST(LiveMonitors, EntryShowsTheQuietPillowAndTheGreyLamp) {
    PageBench bench;
    FrameValues old;
    old.snoreLevel = 4;
    old.sensorMask = 0xFFF;
    old.actionState = 2;
    old.auxByte7 = 9;
    // A stale sample stored before the page opens must be cleared to zeros by the opening.
    bench.link.liveSample.store(old);

    auto page = bench.openPage();

    const FrameValues now = bench.link.liveSample.read();
    EXPECT_EQ(now.snoreLevel, 0);
    EXPECT_EQ(now.sensorMask, 0);
    EXPECT_EQ(now.actionState, 0);
    EXPECT_EQ(page->usbLamp(), 1);
    EXPECT_EQ(page->actionPicture(), 0);
    auto* bottom = page->findChild<MonitorCell*>(QStringLiteral("ctl1020"));
    auto* left = page->findChild<MonitorCell*>(QStringLiteral("ctl1037"));
    ASSERT_TRUE(bottom && left);
    EXPECT_EQ(bottom->fill(), kAmber);
    EXPECT_EQ(left->fill(), kBlue);
}

} // namespace
} // namespace dormivo::test
