// The statistics of the recording on the analysis screen: the window View >
// Statistics opens, how it follows the page's recording, its keyboard path,
// and the figures dormivo-report --stats writes of the same month.
#include "analysis/FigureTexts.h"
#include "analysis/StatisticsTable.h"
#include "analysis/statistics/StatisticsWindow.h"
#include "analysis/ui/CUnderFormView.h"
#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "tests/analysis/ReportRun.h"
#include "tests/support/BlankChart.h"
#include "tests/support/RecordedMessages.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

// A month of simulated nights, as scripts/month-of-nights.py writes it.
const QString kMonth = QStringLiteral(DORMIVO_SIMULATED_MONTH);

// The analysis screen on a copy of the month, with a journal beside it that
// tags a few nights.
struct Rig {
    // Works on a copy, so the journal written beside it stays in the temporary folder and kMonth
    // is left untouched.
    Rig() {
        recording = dir.filePath("month.gnf");
        EXPECT_TRUE(QFile::copy(kMonth, recording));
        // Set before the frame is built, since the frame and its statistics window follow the
        // app's current recording.
        app.setCurrentRecordingPath(recording);
        frame = std::make_unique<CMainFrame>(
            app, messages, [](QWidget* parent) { return new BlankChart(parent); });
        // Shown at a fixed size so the frame can become active and take keys.
        frame->showSized(QSize(1366, 768));
    }
    void writeJournal(const QByteArray& json) const {
        // The journal sits beside the recording, named after it with .journal appended; the
        // statistics window reads its tags from there.
        QFile journal(recording + ".journal");
        EXPECT_TRUE(journal.open(QIODevice::WriteOnly));
        journal.write(json);
    }
    QAction* action(const char* name) const {
        // Actions are found by object name; findChild gives null when no child has that name.
        return frame->findChild<QAction*>(QLatin1String(name));
    }
    // View > Statistics, read through.
    StatisticsWindow& openStatistics() const {
        action("actionStatistics")->trigger();
        // Triggering the action creates or shows the window, which statisticsWindow() then
        // returns.
        StatisticsWindow* window = frame->statisticsWindow();
        EXPECT_NE(window, nullptr);
        waitForFigures(*window);
        return *window;
    }
    static void waitForFigures(StatisticsWindow& window) {
        // The spy is made before running() is checked, so a finished signal sent in between is
        // still caught; the wait lasts at most 10 s.
        QSignalSpy done(&window, &StatisticsWindow::finished);
        if (window.running()) {
            EXPECT_TRUE(done.wait(10000));
        }
    }

    // Declared first, so every path below is taken from an existing folder.
    QTemporaryDir dir;
    QString recording;
    SettingsStore settings{dir.filePath("Dormivo.conf")};
    ManualClock clock{1367960400000};
    // Built after settings and clock, which it is given; members initialise in declaration order.
    CDormivoApp app{clock, settings,
                    CDormivoApp::Options{.lockPath = dir.filePath("lock"),
                                         .defaultRecording = dir.filePath("night.gnf"),
                                         .logPath = dir.filePath("log")}};
    RecordedMessages messages;
    // Made in the constructor body, after the recording has been copied and made current.
    std::unique_ptr<CMainFrame> frame;
};

// Finds the row by figure rather than by position, since tag rows can be added. It returns an
// empty string when the figure has no row.
QString cell(const StatisticsWindow& window, StatisticsFigure figure, int column) {
    for (std::size_t r = 0; r < window.table().rows.size(); ++r) {
        if (window.table().rows[r].figure == figure)
            return window.view()->item(static_cast<int>(r), column)->text();
    }
    return {};
}

TEST(StatisticsWindow, FollowsTheRecordingThePageShows) {
    Rig rig;
    EXPECT_EQ(rig.action("actionStatistics")->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    StatisticsWindow& window = rig.openStatistics();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Statistics - " + rig.recording);
    EXPECT_EQ(window.view()->columnCount(), 7);
    EXPECT_EQ(window.view()->horizontalHeaderItem(0)->text(), "Last night\n2013-05-30");
    // The chosen range opens from the first of the last night's month through the last night:
    // 2013-05-01 to 2013-05-30 here.
    EXPECT_EQ(window.view()->horizontalHeaderItem(6)->text(),
              "Chosen range\n2013-05-01 \u2013\n2013-05-30")
        << "the chosen range opens on the last night's month";
    EXPECT_EQ(cell(window, StatisticsFigure::Nights, 5), "30");
    EXPECT_EQ(window.findChild<QLabel*>("statisticsStatus")->text(),
              rig.recording + " - nights: 30");

    // File > Open takes another recording: the window reads it.
    QFile other(rig.dir.filePath("other.gnf"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    // A start line and two sample lines ending in CRLF, which the window counts as one night.
    other.write("TAMOSTART:[2014-01-02 21:00:00][1][1]\r\n[21:00:00]:[2][fff][0]\r\n"
                "[21:00:30]:[0][fff][0]\r\n");
    other.close();
    // Mirrors File > Open: set the app's path, then have the page reload. The open window picks up
    // the change without being reopened.
    rig.app.setCurrentRecordingPath(other.fileName());
    rig.frame->page()->LoadRecordingFile();
    Rig::waitForFigures(window);
    EXPECT_EQ(window.windowTitle(), "Statistics - " + other.fileName());
    EXPECT_EQ(cell(window, StatisticsFigure::Nights, 5), "1");
    // The new file's last night is 2014-01-02, so the chosen range starts at 2014-01-01.
    EXPECT_EQ(window.view()->horizontalHeaderItem(6)->text(),
              "Chosen range\n2014-01-01 \u2013\n2014-01-02");

    // It takes the look of the analysis screen, as a child of it.
    rig.frame->applyLook(216);
    // After a look is applied, the table shares the frame's style and the window's background is
    // dark, with lightness under 110.
    EXPECT_EQ(window.view()->style(), rig.frame->style());
    EXPECT_LT(window.palette().color(QPalette::Window).lightness(), 110);

    rig.frame->hideWindow();
    EXPECT_FALSE(window.isVisible()) << "it leaves with the analysis screen";
}

TEST(StatisticsWindow, TagsWrittenMeanwhileCountOnceTheWindowIsActiveAgain) {
    Rig rig;
    StatisticsWindow& window = rig.openStatistics();
    // The window must be active first, since tags are reread only when it becomes active again.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(window.table().tags.empty());
    // Written while the window is open, this tag is not counted until the window is reactivated.
    rig.writeJournal(R"({"nights": [{"label": "[2013-05-29 22:07:00]", "tags": ["stress"]}]})");
    // As after the journal editor: another window, then back.
    QWidget editor;
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Reactivation reread the journal: the tag is listed, and rows for it were added, the last
    // giving the effectiveness of nights without it.
    EXPECT_EQ(window.table().tags, std::vector<std::string>{"stress"});
    EXPECT_EQ(window.view()->rowCount(), static_cast<int>(window.table().rows.size()));
    EXPECT_EQ(window.view()->verticalHeaderItem(window.view()->rowCount() - 1)->text(),
              "Nights without \u201cStress\u201d: effectiveness");
}

// The window's value of a cell as JSON writes it.
QJsonValue jsonOf(const StatisticsValue& value) {
    // Each variant alternative becomes the JSON type the report gives it; int64 is cast to qint64,
    // the integer type QJsonValue takes, and any other alternative becomes Null.
    if (std::holds_alternative<std::int64_t>(value))
        return static_cast<qint64>(std::get<std::int64_t>(value));
    if (std::holds_alternative<double>(value))
        return std::get<double>(value);
    if (std::holds_alternative<std::string>(value))
        return QString::fromStdString(std::get<std::string>(value));
    return QJsonValue::Null;
}

TEST(StatisticsWindow, ShowsWhatStatsJsonHoldsOfAMonth) {
    Rig rig;
    // Alcohol is on all three nights and dog in bed on one, so each tag has nights with it and
    // nights without it.
    rig.writeJournal(R"({"nights": [
        {"label": "[2013-05-03 22:00:00]", "tags": ["alcohol"]},
        {"label": "[2013-05-17 22:31:00]", "tags": ["alcohol", "dog in bed"]},
        {"label": "[2013-05-29 22:07:00]", "tags": ["alcohol"]}]})");
    StatisticsWindow& window = rig.openStatistics();
    const StatisticsTable& table = window.table();
    ASSERT_EQ(table.tags, (std::vector<std::string>{"alcohol", "dog in bed"}))
        << "the journal's labels must be nights of the month";
    const StatisticsColumn& chosen = table.columns.back();
    // The report runs over exactly the window's chosen range, its first and last days taken from
    // the table's own text, so both sides cover the same nights.
    const ReportOutcome report =
        runReportCollecting({"--stats", "--format", "json", "--from", chosen.days.first->text(),
                             "--to", chosen.days.last->text(), rig.recording.toStdString()});
    ASSERT_EQ(report.code, 0) << report.err;
    const QJsonObject json =
        QJsonDocument::fromJson(QByteArray::fromStdString(report.out)).object();
    const QJsonArray periods = json.value("periods").toArray();
    // One JSON period per window column; comparing keys below also checks that their order
    // matches.
    ASSERT_EQ(periods.size(), static_cast<qsizetype>(table.columns.size()));

    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const QJsonObject period = periods[static_cast<qsizetype>(c)].toObject();
        EXPECT_EQ(period.value("period").toString().toStdString(), table.columns[c].key);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            const StatisticsRow& row = table.rows[r];
            // What the window shows is the table's text.
            EXPECT_EQ(window.view()->item(int(r), int(c))->text().toStdString(), row.cells[c].text);
            // Tag rows read periods[c].tags[index] under with or without, as the row says; other
            // rows read the period object itself.
            QJsonObject holder = period;
            if (row.tag)
                holder = period.value("tags")[qsizetype(*row.tag)]
                             .toObject()
                             .value(row.withTag ? "with" : "without")
                             .toObject();
            // A cell can hold several keyed values, and each must equal the JSON field of the same
            // key.
            for (const KeyedValue& v : row.cells[c].values)
                EXPECT_EQ(holder.value(QString::fromStdString(v.key)), jsonOf(v.value))
                    << table.columns[c].key << " " << row.label << " " << v.key;
        }
    }
}

TEST(StatisticsWindow, TheKeyboardMovesThroughPeriodsChoosesARangeCopiesAndCloses) {
    Rig rig;
    ASSERT_TRUE(QTest::qWaitForWindowActive(rig.frame.get()));
    // Opens the window by its key rather than through the action, so the binding itself is tested.
    QTest::keyClick(rig.frame.get(), Qt::Key_T, Qt::ControlModifier);
    StatisticsWindow* opened = rig.frame->statisticsWindow();
    ASSERT_NE(opened, nullptr);
    StatisticsWindow& window = *opened;
    Rig::waitForFigures(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTableWidget* table = window.view();
    // The table takes focus on opening with column 2 current, the last-30-days period that
    // reading() describes.
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_EQ(table->currentColumn(), 2);
    EXPECT_TRUE(window.reading().startsWith("Last 30 days: ")) << window.reading().toStdString();
    QTest::keyClick(table, Qt::Key_Right);
    EXPECT_TRUE(window.reading().startsWith("Last 90 days: "));
    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(table->currentRow(), 1);

    // Alt+F leads to the first day of the chosen range, typed in.
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    auto* from = window.findChild<QDateEdit*>("statisticsFrom");
    auto* to = window.findChild<QDateEdit*>("statisticsTo");
    ASSERT_EQ(QApplication::focusWidget(), from);
    QTest::keyClicks(from, "20130520");
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(from->date(), QDate(2013, 5, 20));
    EXPECT_EQ(window.table().columns.back().days.first->text(), "2013-05-20");
    EXPECT_EQ(cell(window, StatisticsFigure::Nights, 6), "11");

    // A range of days without a night.
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), to);
    QTest::keyClicks(to, "20140131");
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(from->date(), QDate(2013, 5, 20));
    QTest::keyClick(&window, Qt::Key_F, Qt::AltModifier);
    QTest::keyClicks(from, "20140101");
    QTest::keyClick(from, Qt::Key_Return);
    EXPECT_EQ(to->date(), QDate(2014, 1, 31));
    // With no night, counts read 0 and 0:00, while per-hour and mean figures read NA.
    EXPECT_EQ(cell(window, StatisticsFigure::Nights, 6), "0");
    EXPECT_EQ(cell(window, StatisticsFigure::OnPillow, 6), "0:00");
    EXPECT_EQ(cell(window, StatisticsFigure::SnoringPerHour, 6), "NA");
    EXPECT_EQ(cell(window, StatisticsFigure::MeanEffectiveness, 6), "NA");
    // A range that would run backwards moves its other end along.
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    // Setting To to 2013-12-31, before From's 2014-01-01, pulls From to that same day, giving a
    // one-day range whose span is a single date.
    QTest::keyClicks(to, "20131231");
    QTest::keyClick(to, Qt::Key_Return);
    EXPECT_EQ(from->date(), QDate(2013, 12, 31));
    EXPECT_EQ(window.table().columns.back().span, "2013-12-31");
    // Tab leads through the date's parts back into the table; End goes to
    // the chosen range.
    for (int i = 0; i < 6 && QApplication::focusWidget() != table; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), table);
    QTest::keyClick(table, Qt::Key_End);
    EXPECT_EQ(table->currentColumn(), 6);
    EXPECT_EQ(window.reading(), "Chosen range: no night lies in this period.");

    // A button pressed by its key lets go a moment later.
    QApplication::clipboard()->clear();
    // Alt+O presses the copy button, so the clipboard is polled until text appears. The text is
    // then compared with tabSeparated of the same table.
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), tabSeparated(window.table()));
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\tLast night\tLast 7 days\t"));
    QApplication::clipboard()->clear();
    // Ctrl+C in the table copies the same text, and it is there at once.
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), tabSeparated(window.table()));

    // Escape and Ctrl+W each hide the window. Triggering the action again brings back the same
    // object, so the reference stays valid.
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    rig.action("actionStatistics")->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(table, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST(StatisticsWindow, ACancelledReadingShowsNoFigures) {
    Rig rig;
    IndexOptions noIndex;
    noIndex.useCache = false;
    // Built alone, without a frame, and with the index cache off, so open() starts a reading that
    // cancel() can interrupt.
    StatisticsWindow window(rig.app.strings(), nullptr, noIndex);
    // The spy is made before open() so that no finished signal is missed.
    QSignalSpy done(&window, &StatisticsWindow::finished);
    window.open(rig.recording);
    window.cancel();
    ASSERT_EQ(done.count(), 1) << "a cancel ends the reading at once";
    // finished carries the outcome as its first argument.
    EXPECT_EQ(done.at(0).at(0).value<OverviewOutcome>(), OverviewOutcome::Cancelled);
    // The wait gives any late result of the cancelled run time to arrive.
    QTest::qWait(50);
    EXPECT_EQ(done.count(), 1) << "and nothing of the cancelled run comes after it";
    EXPECT_TRUE(window.table().columns.empty()) << "the first nights of a file are no period";
    EXPECT_EQ(window.view()->rowCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel*>("statisticsStatus")->text().startsWith("Cancelled"));
    // A second open after the cancel reads the file again and gives all 30 nights.
    window.open(rig.recording);
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(cell(window, StatisticsFigure::Nights, 5), "30");
}

} // namespace
} // namespace dormivo::test
