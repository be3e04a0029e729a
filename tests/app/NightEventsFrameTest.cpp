// The events of a night and its journal on the analysis screen: the events
// window beside the page, the journal's entries in the menus, and the
// report's list of the same night.
#include "analysis/AnalysisFlow.h"
#include "analysis/NightEvents.h"
#include "analysis/events/NightEventsWindow.h"
#include "analysis/journal/JournalEditor.h"
#include "analysis/journal/RecordingJournal.h"
#include "analysis/ui/CUnderFormView.h"
#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "app/NightCompanions.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "tests/analysis/ReportRun.h"
#include "tests/support/BlankChart.h"
#include "tests/support/RecordedMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

// The last night's events are known by hand: snoring at 23:00:30, answered
// by an action of state 3 until 23:01:30. The first night is snoring at
// 22:30:45 - 22:31:45 with an action at the end.
const char* kThreeNights = "TAMOSTART:[2013-05-07 22:30:15][1][1]\r\n"
                           "[22:30:15]:[0][0][0]\r\n"
                           "[22:30:45]:[2][1f0][0]\r\n"
                           "[22:31:15]:[3][1f0][1]\r\n"
                           "[22:31:45]:[0][1f0][1]\r\n"
                           "[22:32:15]:[0][0][0]\r\n"
                           "TAMOSTART:[2013-05-08 22:10:00][1][1]\r\n"
                           "[22:10:00]:[0][30][0]\r\n"
                           "TAMOSTART:[2013-05-09 23:00:00][1][1]\r\n"
                           "[23:00:00]:[0][fff][0]\r\n"
                           "[23:00:30]:[4][ff][3]\r\n"
                           "[23:01:00]:[0][f][3]\r\n"
                           "[23:01:30]:[0][0][0]\r\n";

// Bundles everything one analysis screen needs, in declaration order. The temporary directory
// comes first because the settings file, lock, default recording and log paths are all built from
// it when the later members are initialised. The frame is declared last, so it is destroyed before
// the app, messages and directory it was built on.
struct Rig {
    // Delegates with an empty path, so no frame is built yet. It then writes the bytes to
    // night.gnf, which is also the app's default recording, and only then starts the screen on
    // that file.
    explicit Rig(const QByteArray& recording) : Rig(QString()) {
        QFile file(dir.filePath("night.gnf"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recording);
        file.close();
        start(file.fileName());
    }
    // With an empty path, the frame stays null until start is called. Every accessor below
    // dereferences the frame.
    explicit Rig(const QString& recording) {
        if (!recording.isEmpty())
            start(recording);
    }
    // The recording path is set before the frame exists, so the page loads that recording when it
    // is built.
    void start(const QString& recording) {
        app.setCurrentRecordingPath(recording);
        // The chart factory keeps a pointer to the chart it creates, so tests can reach the
        // chart's own actions.
        frame = std::make_unique<CMainFrame>(app, messages, [this](QWidget* parent) {
            chart = new BlankChart(parent);
            return chart;
        });
        frame->showSized(QSize(1366, 768));
    }

    CUnderFormView& page() const { return *frame->page(); }
    // Finds a page combo box by its numeric name. For example, 820 looks for "ctl820".
    QComboBox* selector(int id) const {
        return frame->page()->findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
    }
    QAction* action(const char* name) const {
        return frame->findChild<QAction*>(QLatin1String(name));
    }
    // Triggers the menu action, then takes the window from the frame's companions rather than
    // searching the widget tree. Each call returns the same window.
    NightEventsWindow& openEvents() const {
        action("actionNightEvents")->trigger();
        NightEventsWindow* events = frame->companions().events();
        EXPECT_NE(events, nullptr);
        return *events;
    }
    QString text(TextId id) const { return app.strings().load(id); }

    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("Dormivo.conf")};
    ManualClock clock{1367960400000};
    CDormivoApp app{clock, settings,
                    CDormivoApp::Options{.lockPath = dir.filePath("lock"),
                                         .defaultRecording = dir.filePath("night.gnf"),
                                         .logPath = dir.filePath("log")}};
    RecordedMessages messages;
    BlankChart* chart = nullptr;
    std::unique_ptr<CMainFrame> frame;
};

// Reads every column's text of the top-level row i, in column order. With the events list's six
// columns, it gives six strings. The index i must be an existing row.
QStringList row(const QTreeWidget& list, int i) {
    QStringList cells;
    const QTreeWidgetItem* item = list.topLevelItem(i);
    for (int column = 0; column < list.columnCount(); ++column)
        cells << item->text(column);
    return cells;
}

// Checks that the window follows the page through three changes: the default last night, a night
// chosen on the page, and a recording opened anew.
TEST(NightEventsWindow, FollowsTheNightThePageShows) {
    Rig rig{QByteArray(kThreeNights)};
    EXPECT_EQ(rig.action("actionNightEvents")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
    NightEventsWindow& events = rig.openEvents();
    EXPECT_TRUE(events.isVisible());
    EXPECT_EQ(events.windowTitle(), "Events of this night - [2013-05-09 23:00:00]");
    // The last night has one snoring sample at 23:00:30, and the level is back to 0 at 23:01:00.
    // That gives one 30-second episode, so both the total and the longest are 0:00:30.
    EXPECT_EQ(events.findChild<QLabel*>(QStringLiteral("eventSummary"))->text(),
              "Snoring episodes: 1, together 0:00:30, longest 0:00:30.  Actions followed by "
              "quiet: 1 of 1.");
    // One snoring episode and one action of state 3. The action runs from 23:00:30 until the
    // 23:01:30 sample ends it, which is 0:01:00.
    ASSERT_EQ(events.list()->topLevelItemCount(), 2);
    EXPECT_EQ(row(*events.list(), 0),
              (QStringList{"Snoring episode", "23:00:30", "23:01:00", "0:00:30", "4", ""}));
    EXPECT_EQ(row(*events.list(), 1),
              (QStringList{"Pillow action", "23:00:30", "23:01:30", "0:01:00", "3", "yes"}));

    // Night 0 is the first TAMOSTART block. Its first event begins at the 22:30:45 sample.
    rig.page().chooseNight(0);
    EXPECT_EQ(events.windowTitle(), "Events of this night - [2013-05-07 22:30:15]");
    EXPECT_EQ(row(*events.list(), 0)[1], "22:30:45");

    // File > Open takes another recording: the window shows its last night.
    QFile other(rig.dir.filePath("other.gnf"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("TAMOSTART:[2014-01-02 21:00:00][1][1]\r\n[21:00:00]:[8][fff][8]\r\n");
    other.close();
    // The window is not reopened here. Loading the new file must refresh the already open window.
    rig.app.setCurrentRecordingPath(other.fileName());
    rig.page().LoadRecordingFile();
    EXPECT_EQ(events.windowTitle(), "Events of this night - [2014-01-02 21:00:00]");
    ASSERT_EQ(events.list()->topLevelItemCount(), 1);
    EXPECT_EQ(row(*events.list(), 0)[0], "Link gap");

    // Hiding the frame must also hide the companion window.
    rig.frame->hideWindow();
    EXPECT_FALSE(events.isVisible()) << "it leaves with the analysis screen";
}

// A month of simulated nights, as scripts/month-of-nights.py writes it.
const QString kSimulated = QStringLiteral(DORMIVO_SIMULATED_NIGHTS);

// Drives the window by keyboard alone. It checks event selection on the page, kind filtering,
// sorting, and both close keys.
TEST(NightEventsWindow, TheKeyboardChoosesAnEventOnThePageFiltersSortsAndCloses) {
    Rig rig(kSimulated);
    NightEventsWindow& events = rig.openEvents();
    // Shortcuts answer in the active window only.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&events));
    QTreeWidget* list = events.list();
    // More than ten rows give the arrow keys room to move.
    ASSERT_GT(list->topLevelItemCount(), 10);
    EXPECT_EQ(QApplication::focusWidget(), list);

    // Two Down presses and Return choose the third row, which is listed()[2].
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    const NightEvent& chosen = events.listed()[2];
    const AnalysisView& view = rig.page().flow().view();
    // The page's range must enclose the event's buckets yet stay narrower than 30, so it zooms in
    // rather than showing the whole night.
    EXPECT_LE(view.rangeStart, chosen.firstBucket);
    EXPECT_GE(view.rangeEnd, chosen.lastBucket);
    EXPECT_LT(view.rangeEnd - view.rangeStart, 30) << "the nearest entries, not the whole night";
    // The two entry selectors must mirror the view's start and end entries after the jump.
    EXPECT_EQ(rig.selector(820)->currentIndex(), view.startEntry);
    EXPECT_EQ(rig.selector(821)->currentIndex(), view.endEntry);
    EXPECT_EQ(rig.page().findChild<QLabel*>(QStringLiteral("ctl1063"))->text(),
              QString::fromStdString(view.chart.texts.totals.tas));

    // Tab leads from the list to the button that does the same.
    QTest::keyClick(list, Qt::Key_Down);
    // After one more Down, the current row is listed()[3]. Tab moves focus to the select button,
    // and Space presses it, which must move the page to that event.
    QTest::keyClick(list, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), events.findChild<QPushButton*>("selectEvent"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_LE(rig.page().flow().view().rangeStart, events.listed()[3].firstBucket);
    EXPECT_GE(rig.page().flow().view().rangeEnd, events.listed()[3].lastBucket);

    // The kinds to list and their order.
    auto* snoring = events.findChild<QCheckBox*>("showSnoring");
    snoring->setFocus();
    // Space on the focused checkbox unticks snoring. The list must then hold only non-snoring
    // events, and exactly as many rows as listed().
    QTest::keyClick(snoring, Qt::Key_Space);
    for (const NightEvent& e : events.listed())
        EXPECT_NE(e.kind, NightEventKind::Snoring);
    EXPECT_EQ(list->topLevelItemCount(), static_cast<int>(events.listed().size()));
    auto* order = events.findChild<QComboBox*>("eventOrder");
    order->setFocus();
    // The order box's second entry sorts by duration, longest first. Every neighbouring pair is
    // checked, and the first row's duration cell uses the shared durationText format.
    QTest::keyClick(order, Qt::Key_Down);
    EXPECT_EQ(order->currentIndex(), 1);
    for (std::size_t i = 1; i < events.listed().size(); ++i)
        EXPECT_GE(events.listed()[i - 1].durationSeconds, events.listed()[i].durationSeconds);
    EXPECT_EQ(row(*list, 0)[3],
              QString::fromStdString(durationText(events.listed().front().durationSeconds)));

    // Escape hides the window. Reopening gives back the same object, so the same reference and
    // list are reused for the Ctrl+W check.
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(events.isVisible());
    rig.openEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&events));
    QTest::keyClick(list, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(events.isVisible());
}

// The report's kinds as the window names them.
const std::map<QString, TextId> kKinds{
    {"snoring", text::kSnoringEpisode}, {"action", text::kPillowAction}, {"gap", text::kLinkGap}};

// Runs the events report as JSON for the same recording and demands identical title, summary and
// rows. The first pass gives no --night option and keeps the page on its default night. The second
// chooses night 0 on the page and asks the report for night 0.
TEST(NightEventsWindow, ListsWhatTheEventsReportListsOfASimulatedNight) {
    Rig rig(kSimulated);
    NightEventsWindow& events = rig.openEvents();
    for (const char* night : {"", "0"}) {
        SCOPED_TRACE(night);
        std::vector<std::string> args{"--events", "--format", "json"};
        if (*night) {
            rig.page().chooseNight(0);
            args.insert(args.end(), {"--night", night});
        }
        // The recording path goes after all options.
        args.push_back(kSimulated.toStdString());
        const ReportOutcome report = runReportCollecting(args);
        ASSERT_EQ(report.code, 0) << report.err;
        const QJsonObject json =
            QJsonDocument::fromJson(QByteArray::fromStdString(report.out)).object();
        // The title must end with the night the report names, since the window prefixes it with
        // its own words.
        EXPECT_TRUE(events.windowTitle().endsWith(json.value("night").toString()));

        const QJsonObject s = json.value("summary").toObject();
        const auto duration = [](const QJsonValue& seconds) {
            return QString::fromStdString(durationText(seconds.toInt()));
        };
        // The summary is the string table's pattern, filled in this order: episodes, total
        // duration, longest duration, actions followed by quiet, and actions.
        EXPECT_EQ(events.findChild<QLabel*>(QStringLiteral("eventSummary"))->text(),
                  rig.text(text::kEventsSummary)
                      .arg(s.value("episodes").toInt())
                      .arg(duration(s.value("episodeSeconds")),
                           duration(s.value("longestEpisodeSeconds")))
                      .arg(s.value("actionsFollowedByQuiet").toInt())
                      .arg(s.value("actions").toInt()));

        const QJsonArray listed = json.value("events").toArray();
        // More than 20 rows, so the comparison covers many events.
        ASSERT_GT(listed.size(), 20);
        ASSERT_EQ(events.list()->topLevelItemCount(), listed.size());
        for (qsizetype i = 0; i < listed.size(); ++i) {
            const QJsonObject e = listed[i].toObject();
            const QString kind = e.value("kind").toString();
            // Snoring rows take the peak level and other kinds the highest state. When the key is
            // absent, the cell stays empty.
            const QJsonValue highest =
                kind == "snoring" ? e.value("peakLevel") : e.value("highestState");
            QString quiet;
            // Only actions fill the quiet column, with the table's yes or no. Every other kind
            // leaves it empty.
            if (kind == "action")
                quiet = rig.text(e.value("quietAfter").toBool() ? text::kYes : text::kNo);
            EXPECT_EQ(
                row(*events.list(), static_cast<int>(i)),
                (QStringList{rig.text(kKinds.at(kind)), e.value("start").toString(),
                             e.value("end").toString(), duration(e.value("duration")),
                             highest.isUndefined() ? QString() : QString::number(highest.toInt()),
                             quiet}))
                << i;
        }
    }
}

// Covers where the journal is opened from: the menu shortcut, the chart's context menu, and the
// events window's button. It also checks that the command is disabled when there is no night.
TEST(JournalCommands, EditTheShownNightFromTheViewMenuTheChartAndTheEventsWindow) {
    Rig rig{QByteArray(kThreeNights)};
    QAction* journal = rig.action("actionJournal");
    EXPECT_EQ(journal->shortcut(), QKeySequence(QStringLiteral("Ctrl+J")));
    EXPECT_TRUE(rig.chart->actions().contains(journal)) << "the chart's context menu offers it";
    EXPECT_TRUE(journal->isEnabled());
    NightEventsWindow& events = rig.openEvents();
    auto* line = events.findChild<QLabel*>(QStringLiteral("eventJournal"));
    EXPECT_EQ(line->text(), "No journal entry for this night.");

    // The menu action opens the editor on the frame, titled with the night the page shows.
    journal->trigger();
    auto* editor = rig.frame->findChild<JournalEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "Journal - [2013-05-09 23:00:00]");
    // Ticks the first tag and writes a two-line note. OK stores both, and the events window's
    // journal line must update at once to show the tag and the start of the note.
    editor->findChildren<QCheckBox*>(QStringLiteral("journalTag"))[0]->setChecked(true);
    editor->findChild<QPlainTextEdit*>()->setPlainText("wine\nlate to bed");
    editor->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(line->text(), QString::fromUtf8("Journal: Alcohol \xc2\xb7 wine\xe2\x80\xa6"));
    // The stored tags are looked up by the night's start text together with 0.
    EXPECT_EQ(rig.frame->companions().journal().journal().tags({"[2013-05-09 23:00:00]", 0}),
              QStringList{"alcohol"});

    // From the events window, over it, for the night the page shows now.
    rig.page().chooseNight(0);
    EXPECT_EQ(line->text(), "No journal entry for this night.");
    // From the events window, the editor opens as that window's child, for the page's current
    // night.
    events.findChild<QPushButton*>(QStringLiteral("eventJournalButton"))->click();
    editor = events.findChild<JournalEditor*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Journal - [2013-05-07 22:30:15]");
    // Rejecting closes the editor without storing anything.
    editor->reject();

    // A recording without nights has no night to write about.
    rig.app.setCurrentRecordingPath(rig.dir.filePath("missing.gnf"));
    rig.page().LoadRecordingFile();
    EXPECT_FALSE(journal->isEnabled());
}

} // namespace
} // namespace dormivo::test
