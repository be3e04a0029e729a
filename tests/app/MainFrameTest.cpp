// The analysis screen's window offscreen: its fixed layout, its looks and
// the status bar, beside a chart that draws nothing.
#include "analysis/overview/NightsOverview.h"
#include "analysis/overview/OverviewChartView.h"
#include "analysis/ui/CUnderFormView.h"
#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "app/CMySplitterWnd.h"
#include "app/CNewFormView.h"
#include "app/ExportCommands.h"
#include "app/ReportDialog.h"
#include "charts/CDormivoView.h"
#include "charts/ChartStyle.h"
#include "charts/NightChartView.h"
#include "layout/AxisPaneGeometry.h"
#include "layout/ChartRows.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "tests/analysis/ReportRun.h"
#include "tests/support/BlankChart.h"
#include "tests/support/RecordedMessages.h"
#include "ui/Looks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QSignalSpy>
#include <QSplitterHandle>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace dormivo::test {
namespace {

// The recording and night count the status bar shows between readouts.
QString recordingStatus(const CMainFrame& frame) {
    // Not checked for null: the status bar must hold this label.
    return frame.statusBar()->findChild<QLabel*>(QStringLiteral("recordingStatus"))->text();
}

struct FrameRig {
    // The look is written through a second store on the same file and synced before it closes. The
    // frame is only built later by frame(), so it starts with this look stored.
    explicit FrameRig(int storedLook = SettingsStore::kDefaultApplicationLook) {
        {
            SettingsStore before(dir.filePath("Dormivo.conf"));
            before.setApplicationLook(storedLook);
            before.sync();
        }
        QFile recording(dir.filePath("night.gnf"));
        EXPECT_TRUE(recording.open(QIODevice::WriteOnly));
        // Two nights of one sample each; the status bar reports "nights: 2".
        recording.write("TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n[22:00:00]:[1][f][0]\r\n"
                        "TAMOSTART:[2013-05-08 22:00:00][1][1]\r\n[22:00:00]:[1][f][0]\r\n");
    }

    CMainFrame& frame() {
        // Built once, on first use. Later calls return the same window.
        if (!frame_) {
            // The BlankChart is given the address of pointer and stores there the listener the
            // frame hands it.
            frame_ = std::make_unique<CMainFrame>(app, messages, [this](QWidget* parent) {
                return new BlankChart(parent, &pointer);
            });
        }
        return *frame_;
    }

    // The window with the night chart the program shows.
    CMainFrame& frameWithChart() {
        // Replaces any earlier frame with one around the real night chart, which draws pixels the
        // axis test can read.
        frame_ = std::make_unique<CMainFrame>(app, messages, [this](QWidget* parent) {
            return new CDormivoView(app.strings(), parent);
        });
        return *frame_;
    }

    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("Dormivo.conf")};
    ManualClock clock{1367960400000};
    // The lock, default recording and log all live in the temporary folder. The default recording
    // is the two-night file written above.
    CDormivoApp app{clock, settings,
                    CDormivoApp::Options{.lockPath = dir.filePath("lock"),
                                         .defaultRecording = dir.filePath("night.gnf"),
                                         .logPath = dir.filePath("log")}};
    RecordedMessages messages;
    // What the window asked the chart to report the pointer to.
    ChartPointerListener* pointer = nullptr;
    // Declared last so the window is destroyed before the app, messages and settings it uses.
    std::unique_ptr<CMainFrame> frame_;
};

TEST(MainFrame, FixedPanesUnderTheTitleAndTheRecordingInTheStatusBar) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1360, 900));
    EXPECT_EQ(frame.windowTitle(), rig.app.strings().load(text::kAnalysisTitle));
    const int screenHeight = frame.screen()->geometry().height();
    // At its full size the chart row takes the height chartRowHeight gives for this screen.
    EXPECT_EQ(frame.innerSplitter()->height(), chartRowHeight(screenHeight));
    // A window lower than the chart row asks for still shows the whole page.
    frame.showSized(QSize(1024, 600));
    EXPECT_LE(frame.innerSplitter()->height(), chartRowHeight(screenHeight));
    // When the window is smaller, the chart row gives way first and the page keeps at least 134
    // pixels.
    EXPECT_GE(frame.page()->height(), 134);
    EXPECT_EQ(frame.axisPane()->width(), 80);
    const QString status = recordingStatus(frame);
    EXPECT_TRUE(status.contains(QStringLiteral("night.gnf")));
    EXPECT_TRUE(status.contains(QStringLiteral("nights: 2")));
    EXPECT_TRUE(
        frame.statusBar()->findChild<QLabel*>(QStringLiteral("recordingStatus"))->isVisible())
        << "a menu's status tips cannot wipe it out";
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes fix the window's size.
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize()) << "no resizing border";
}

// The offscreen screen is 800 x 600: a size class larger than it shrinks to
// its free area, a smaller one stays whole inside, centred.
TEST(MainFrame, TheWholeWindowLiesWithinTheScreensFreeArea) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    const QRect available = frame.screen()->availableGeometry();
    frame.showSized(QSize(1360, 900));
    EXPECT_TRUE(available.contains(frame.frameGeometry())) << "larger than the screen";
    // Larger than the free area, the window is shrunk to exactly its size.
    EXPECT_EQ(frame.frameGeometry().size(), available.size());
    EXPECT_GE(frame.page()->height(), 134) << "the page keeps its room";
    // Hidden and shown again, so the second size is placed anew.
    frame.hideWindow();
    frame.showSized(QSize(640, 480));
    EXPECT_EQ(frame.size(), QSize(640, 480));
    EXPECT_EQ(frame.frameGeometry().center(), available.center());
}

TEST(MainFrame, TheChartReadoutStandsInTheStatusBarUntilThePointerLeavesAndADragChoosesTheRange) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1360, 900));
    const QString recording = recordingStatus(frame);
    ASSERT_TRUE(rig.pointer);
    // A hover puts its readout in the status bar as a temporary message. Leaving clears it, and
    // the recording label beside it stays.
    rig.pointer->bucketHovered(QStringLiteral("[22:00:00]  Bucket 0"));
    EXPECT_EQ(frame.statusBar()->currentMessage(), QStringLiteral("[22:00:00]  Bucket 0"));
    rig.pointer->hoverLeft();
    EXPECT_TRUE(frame.statusBar()->currentMessage().isEmpty());
    EXPECT_EQ(recordingStatus(frame), recording);
    EXPECT_TRUE(
        frame.statusBar()->findChild<QLabel*>(QStringLiteral("recordingStatus"))->isVisible());

    QComboBox* start = frame.page()->findChild<QComboBox*>(QStringLiteral("ctl820"));
    QComboBox* end = frame.page()->findChild<QComboBox*>(QStringLiteral("ctl821"));
    // The one-bucket night: its entry and the last bucket.
    ASSERT_EQ(end->count(), 2) << "the one-bucket night: its entry and the last bucket";
    // Both cleared, so only the drag can set them.
    start->setCurrentIndex(-1);
    end->setCurrentIndex(-1);
    // Dragged from 5 back to 0, right to left and past the night's one bucket, it still ends as
    // the first and last entries.
    rig.pointer->rangeDragged(5, 0);
    EXPECT_EQ(start->currentIndex(), 0);
    EXPECT_EQ(end->currentIndex(), 1);
}

// The chart draws a short tick, three pixels thick, left of its vertical axis
// at each row but the two band separators (below its axis's arrowhead, and
// right of the row numbers); the pane beside it must draw its tick on the
// middle one of those pixel rows.
TEST(MainFrame, TheAxisPaneMarksTheRowsWhereTheChartDrawsThem) {
    FrameRig rig;
    CMainFrame& frame = rig.frameWithChart();
    frame.showSized(QSize(1360, 768));
    // Converted to RGB32 so a pixel compares exactly with the axis colour.
    const QImage shot = frame.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QWidget* client = frame.findChild<CDormivoView*>()->viewport();
    const QPoint chartAt = client->mapTo(&frame, QPoint(18, 14));
    const CNewFormView* pane = frame.axisPane();
    const int paneX = pane->mapTo(&frame, QPoint(pane->width() - 1, 0)).x();
    const int end = chartAt.y() + client->height() - 14;
    std::vector<int> ticks;
    int run = 0;
    // Walks down one pixel column left of the axis, counting runs of axis colour. A run of exactly
    // 3 is a tick, and its middle row is y - 2: rows 100 to 102 end the run at y = 103 and record
    // row 101. The y < end test closes a run still open at the bottom.
    for (int y = chartAt.y(); y <= end; ++y) {
        if (y < end && shot.pixel(chartAt.x(), y) == chartColour::kAxis) {
            ++run;
            continue;
        }
        if (run == 3)
            ticks.push_back(y - 2);
        run = 0;
    }
    // 24 ticks: one for each row except the two band separators.
    ASSERT_EQ(ticks.size(), 24u);
    for (const int y : ticks) {
        // The pane's right-hand column must be dark on the tick's middle row and light two rows
        // above and below, so its tick sits on that same row.
        EXPECT_LT(qGray(shot.pixel(paneX, y)), 110) << "no tick of the pane at " << y;
        EXPECT_GT(qGray(shot.pixel(paneX, y - 2)), 110) << y;
        EXPECT_GT(qGray(shot.pixel(paneX, y + 2)), 110) << y;
    }
}

// The recordings File > Open..., Data Analysis or the command line opened,
// as the File menu lists them between Print Setup and Exit.
QStringList recentEntries(QMenu* file) {
    // The frame rebuilds the recent list when the menu is about to show, as before a real opening.
    emit file->aboutToShow();
    QStringList entries;
    bool inRecent = false;
    // Entries are read from after the CSV export entry up to Exit, skipping separators.
    for (QAction* action : file->actions()) {
        if (action->objectName() == QStringLiteral("actionExportCsv"))
            inRecent = true;
        else if (action->objectName() == QStringLiteral("actionExit"))
            break;
        else if (inRecent && !action->isSeparator())
            entries << action->text();
    }
    return entries;
}

TEST(MainFrame, TheFileMenuListsTheLastFourRecordingsNumberedAboveExit) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    auto* file = frame.findChild<QMenu*>(QStringLiteral("menu128"));
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(recentEntries(file).isEmpty());
    // With no recent entries, the second-to-last action is the separator above Exit.
    EXPECT_TRUE(file->actions().at(file->actions().size() - 2)->isSeparator());
    for (const char* name : {"a.gnf", "b.gnf", "c.gnf", "d.gnf", "e.gnf"}) {
        ASSERT_TRUE(QFile::copy(rig.dir.filePath("night.gnf"), rig.dir.filePath(name)));
        rig.app.recordingOpened(rig.dir.filePath(name));
    }
    const QStringList entries = recentEntries(file);
    // Five opened, four kept: the oldest, a.gnf, drops off.
    ASSERT_EQ(entries.size(), 4);
    // Newest first, each with a numbered mnemonic before its name.
    const char* expected[] = {"&1 ", "e.gnf", "&2 ", "d.gnf", "&3 ", "c.gnf", "&4 ", "b.gnf"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(entries[i].startsWith(QLatin1String(expected[2 * i]))) << i;
        EXPECT_TRUE(entries[i].endsWith(QLatin1String(expected[2 * i + 1]))) << i;
    }
    EXPECT_EQ(file->actions().last()->objectName(), QStringLiteral("actionExit"));

    // Choosing one opens it on the page, and it heads the list.
    file->findChild<QAction*>(QStringLiteral("actionRecentFile3"))->trigger();
    // The third entry was c.gnf. Opening it makes it current and moves it to the head.
    EXPECT_EQ(rig.app.currentRecordingPath(), rig.dir.filePath("c.gnf"));
    EXPECT_TRUE(recordingStatus(frame).contains(QStringLiteral("c.gnf - nights: 2")));
    EXPECT_TRUE(recentEntries(file).first().endsWith(QLatin1String("c.gnf")));
}

TEST(MainFrame, ARecentFileNoLongerFoundIsDroppedWithANoteInTheStatusBar) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    auto* file = frame.findChild<QMenu*>(QStringLiteral("menu128"));
    for (const char* name : {"gone.gnf", "kept.gnf"}) {
        ASSERT_TRUE(QFile::copy(rig.dir.filePath("night.gnf"), rig.dir.filePath(name)));
        rig.app.recordingOpened(rig.dir.filePath(name));
    }
    // Removed after it was listed, so the next opening of the menu has to drop it.
    ASSERT_TRUE(QFile::remove(rig.dir.filePath("gone.gnf")));
    const QStringList entries = recentEntries(file);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].endsWith(QLatin1String("kept.gnf")));
    // Told once the menu has closed, where its status tips cannot wipe it out.
    emit file->aboutToHide();
    // The note comes only after the menu has closed and events have run.
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.statusBar()->currentMessage().startsWith(QLatin1String("No longer found")));
    EXPECT_TRUE(frame.statusBar()->currentMessage().endsWith(QLatin1String("gone.gnf")));
    // The stored list loses the missing file too.
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).recentFiles(),
              QStringList{rig.dir.filePath("kept.gnf")});

    // Gone between the menu's opening and the choice: told, nothing opened.
    frame.statusBar()->clearMessage();
    // Removed after the menu listed it. Triggering the entry then opens nothing, and the current
    // recording stays the default one.
    ASSERT_TRUE(QFile::remove(rig.dir.filePath("kept.gnf")));
    file->findChild<QAction*>(QStringLiteral("actionRecentFile1"))->trigger();
    EXPECT_TRUE(frame.statusBar()->currentMessage().endsWith(QLatin1String("kept.gnf")));
    EXPECT_EQ(rig.app.currentRecordingPath(), rig.dir.filePath("night.gnf"));
    // The missing entry is gone from the list as well.
    EXPECT_TRUE(recentEntries(file).isEmpty());
}

TEST(MainFrame, SplitterBarsNeitherMoveNorChangeThePointer) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    for (CMySplitterWnd* splitter : {frame.outerSplitter(), frame.innerSplitter()}) {
        const QList<int> before = splitter->sizes();
        QSplitterHandle* handle = splitter->handle(1);
        // The handle keeps the arrow pointer, so it does not suggest it can be dragged.
        EXPECT_EQ(handle->cursor().shape(), Qt::ArrowCursor);
        const QPoint middle = handle->rect().center();
        // A 60-pixel drag in both directions must leave every pane's size unchanged.
        QTest::mousePress(handle, Qt::LeftButton, {}, middle);
        QTest::mouseMove(handle, middle + QPoint(60, 60));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(60, 60));
        EXPECT_EQ(splitter->sizes(), before) << splitter->objectName().toStdString();
    }
}

TEST(MainFrame, AStoredBlackLookShowsADarkWindowAtTheNextStart) {
    // The rig's constructor stores the look before the frame is built.
    FrameRig rig(216);
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    const QImage shot = frame.grab().toImage();
    // Sampled at the status bar's centre, where nothing is drawn over the window's ground.
    const QColor ground = shot.pixelColor(frame.statusBar()->geometry().center());
    EXPECT_LT(ground.lightness(), 110) << ground.name().toStdString();
    const QColor menuText = frame.menuBar()->palette().color(QPalette::ButtonText);
    EXPECT_GT(menuText.lightness(), 180) << "light text on the dark ground";
}

TEST(MainFrame, AnUnknownStoredLookShowsOffice2007AndIsWrittenBackUnchanged) {
    // 0 names no look. The frame shows look 215, and the file keeps the 0 it held.
    FrameRig rig(0);
    CMainFrame& frame = rig.frame();
    EXPECT_EQ(frame.appLook(), 0);
    EXPECT_EQ(frame.look().id, 215);
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).applicationLook(), 0);
}

TEST(MainFrame, ApplyingTheCurrentLookStoresItAgain) {
    FrameRig rig(209);
    CMainFrame& frame = rig.frame();
    // The file is changed behind the frame, so the next write must come from applyLook itself.
    rig.settings.setApplicationLook(999);
    rig.settings.sync();
    // Applying the look already shown still writes it.
    frame.applyLook(209);
    EXPECT_EQ(SettingsStore(rig.dir.filePath("Dormivo.conf")).applicationLook(), 209);
    frame.applyLook(217);
    // The message names 211 to 214 as keeping the style shown before, so 212 leaves 217 in place.
    frame.applyLook(212);
    EXPECT_EQ(frame.look().id, 217) << "211-214 keep the Office 2007 style shown before";
}

TEST(MainFrame, TheNightsOverviewShowsTheRecordingAndOpensANightOnThePage) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    auto* entry = frame.findChild<QAction*>(QStringLiteral("actionNightsOverview"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    entry->trigger();
    NightsOverview* overview = frame.nightsOverview();
    ASSERT_NE(overview, nullptr);
    QSignalSpy finished(overview, &NightsOverview::finished);
    // Waits up to five seconds for the overview's finished signal before looking at its nights.
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(overview->windowTitle().contains(QStringLiteral("night.gnf")));
    ASSERT_EQ(overview->nights().size(), 2u);

    auto* nights = frame.findChild<QComboBox*>(QStringLiteral("ctl812"));
    ASSERT_EQ(nights->currentIndex(), 1) << "the page shows the last night first";
    overview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(overview));
    // Home moves to the first night, and Return opens it on the page.
    QTest::keyClick(overview->chart(), Qt::Key_Home);
    QTest::keyClick(overview->chart(), Qt::Key_Return);
    EXPECT_EQ(nights->currentIndex(), 0);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&frame)) << "the night opened comes to the front";
    // A window manager keeps a window above the one it is transient for.
    EXPECT_EQ(overview->windowHandle()->transientParent(), nullptr);

    // Hiding the analysis screen closes the overview with it.
    frame.hideWindow();
    EXPECT_FALSE(overview->isVisible()) << "the overview leaves with the analysis screen";
}

TEST(MainFrame, ExportCsvWritesTheTableOfNightsAsTheReportDoes) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    QString suggested;
    QString chosen = rig.dir.filePath("nights.csv");
    // Stands in for the file dialog. It records the suggested path and answers with chosen.
    frame.exports().setFileChooser([&](const QString& path, const QString&) {
        suggested = path;
        return chosen;
    });
    auto* entry = frame.findChild<QAction*>(QStringLiteral("actionExportCsv"));
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    EXPECT_EQ(suggested, rig.dir.filePath("night.csv")) << "beside the recording, under its name";
    QFile written(chosen);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const std::string report =
        runReportCollecting({"--format", "csv", rig.dir.filePath("night.gnf").toStdString()}).out;
    // Byte for byte the same as the report tool's CSV for the same recording.
    EXPECT_EQ(written.readAll().toStdString(), report);
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains(QStringLiteral("nights.csv")));
    EXPECT_TRUE(rig.messages.shown.empty());

    // A folder that does not exist, so the write has to fail.
    chosen = rig.dir.filePath("missing/nights.csv");
    entry->trigger();
    // Exactly one message, starting with the chosen path.
    ASSERT_EQ(rig.messages.shown.size(), 1u);
    EXPECT_TRUE(
        rig.messages.shown[0].text.startsWith(chosen + QStringLiteral(" could not be written")))
        << rig.messages.shown[0].text.toStdString();
}

// A PDF's text without the line of the moment it was printed.
QString pdfText(const QString& pdf) {
    QProcess pdftotext;
    // -layout keeps the page's columns, and "-" sends the text to stdout.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n');
    // The "Printed:" line differs between two runs, so it is dropped before comparing.
    lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("Printed:")); });
    return lines.join(u'\n');
}

TEST(MainFrame, ExportReportWritesTheReportTheCommandLineWrites) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    PeriodDays offered;
    bool answer = false;
    // Records the days offered. The first answer is no choice at all; later ones choose the second
    // night's day alone, with no night pages.
    frame.exports().setReportChooser(
        [&](const PeriodDays& recording) -> std::optional<ReportChoice> {
            offered = recording;
            if (!answer)
                return std::nullopt;
            return ReportChoice{*CivilDate::parse("2013-05-08"), *CivilDate::parse("2013-05-08"),
                                false};
        });
    const QString chosen = rig.dir.filePath("report.pdf");
    frame.exports().setFileChooser([&](const QString&, const QString&) { return chosen; });
    auto* entry = frame.findChild<QAction*>(QStringLiteral("actionExportReport"));
    ASSERT_NE(entry, nullptr);
    // Cancelled in the report dialog, so no file is written.
    entry->trigger();
    ASSERT_TRUE(offered.first && offered.last);
    EXPECT_EQ(offered.first->text(), "2013-05-07") << "the recording's days to choose from";
    EXPECT_EQ(offered.last->text(), "2013-05-08");
    EXPECT_FALSE(QFile::exists(chosen)) << "cancelled";

    answer = true;
    entry->trigger();
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_TRUE(frame.statusBar()->currentMessage().contains(QStringLiteral("report.pdf")));
    const QString cli = rig.dir.filePath("cli.pdf");
    QProcess report;
    // The report tool run from the command line with the same day range, into a second file.
    report.start(QStringLiteral(DORMIVO_REPORT_PATH),
                 {QStringLiteral("--report"), cli, QStringLiteral("--from"),
                  QStringLiteral("2013-05-08"), QStringLiteral("--to"),
                  QStringLiteral("2013-05-08"), rig.dir.filePath("night.gnf")});
    ASSERT_TRUE(report.waitForFinished(30000));
    ASSERT_EQ(report.exitCode(), 0);
    const QString text = pdfText(chosen);
    // Only the chosen day's night is in the report.
    EXPECT_TRUE(text.contains(QStringLiteral("2013-05-08 22:00"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("2013-05-07 22:00")));
    EXPECT_EQ(text.toStdString(), pdfText(cli).toStdString()) << "one report, two ways to ask";
    EXPECT_TRUE(rig.messages.shown.empty());
}

TEST(ReportDialog, OffersTheLastThirtyDaysOfTheRecordingAndPutsTheDaysInOrder) {
    const StringTable strings;
    const auto days = [](const char* first, const char* last) {
        return PeriodDays{CivilDate::parse(first), CivilDate::parse(last)};
    };
    ReportDialog year(strings, days("2013-01-01", "2013-06-30"), nullptr);
    // A half-year recording starts the range 30 days back from its last day, that day included.
    EXPECT_EQ(year.choice().from.text(), "2013-06-01");
    EXPECT_EQ(year.choice().to.text(), "2013-06-30");
    EXPECT_FALSE(year.choice().nightPages);
    ReportDialog week(strings, days("2013-06-24", "2013-06-30"), nullptr);
    // A recording shorter than 30 days starts at its first night instead.
    EXPECT_EQ(week.choice().from.text(), "2013-06-24") << "no day before the first night";
    // From is set two days after To.
    week.findChild<QDateEdit*>(QStringLiteral("reportFrom"))->setDate(QDate(2013, 7, 2));
    week.findChild<QCheckBox*>(QStringLiteral("reportNightPages"))->setChecked(true);
    // The dialog hands back the two days in order: the old To becomes From, and the new day
    // becomes To.
    EXPECT_EQ(week.choice().from.text(), "2013-06-30");
    EXPECT_EQ(week.choice().to.text(), "2013-07-02");
    EXPECT_TRUE(week.choice().nightPages);
}

TEST(Looks, EachNamedLookIsDistinct) {
    // A style name and window colour pair may occur only once among the named looks.
    std::set<std::pair<QString, QRgb>> seen;
    for (int id : kNamedLooks) {
        const Look look = lookFor(id, Office2007Style::Blue);
        EXPECT_EQ(look.id, id);
        EXPECT_TRUE(
            seen.insert({look.styleName, look.palette.color(QPalette::Window).rgb()}).second)
            << id;
    }
}

} // namespace
} // namespace dormivo::test

namespace dormivo::test {
namespace {

TEST(MainFrame, ClosingTheHiddenWindowAfterTheLastPageEndsTheProgram) {
    FrameRig rig;
    CMainFrame& frame = rig.frame();
    frame.showSized(QSize(1024, 600));
    // Hidden first, the state in which closing the window ends the program.
    frame.hideWindow();
    QSignalSpy closed(&frame, &CMainFrame::closed);
    frame.closeWindow();
    // The closed signal must arrive within two seconds.
    EXPECT_TRUE(closed.wait(2000));
}

} // namespace
} // namespace dormivo::test
