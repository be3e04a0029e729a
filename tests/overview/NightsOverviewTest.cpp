// The nights overview window, offscreen: what it shows of a recording, and
// how it is used from the keyboard and the mouse.
#include "analysis/overview/NightsOverview.h"
#include "analysis/overview/DateTicks.h"
#include "analysis/overview/OverviewChartView.h"
#include "platform/StringTable.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cstdio>

namespace dormivo {
namespace {

// The full path of a named test fixture, as a QString.
QString fixture(const char* name) {
    return QString::fromStdString(test::fixturePath(name));
}

// Dereferences the parse result, so it must be given a valid date.
int day(const char* date) {
    return CivilDate::parse(date)->dayNumber();
}

// Nights of two minutes, each with one episode the pillow answered (TAS
// 60 s, TPA 90 s, three buckets on the pillow): the 1st, the 2nd twice (at
// 22:00 and 23:30), the 4th and the 20th of May 2013.
std::string fourDates() {
    std::string text = "Remarks:four dates\r\n";
    // Five samples 30 s apart. Levels 2 and 3 fall on two of them and actions 1 on two, with the
    // mask 1f0 on three.
    const char* samples[] = {"[0][0][0]", "[2][1f0][0]", "[3][1f0][1]", "[0][1f0][1]", "[0][0][0]"};
    for (const char* start : {"2013-05-01 22:00:00", "2013-05-02 22:00:00", "2013-05-02 23:30:00",
                              "2013-05-04 22:00:00", "2013-05-20 22:00:00"}) {
        text += std::string("TAMOSTART:[") + start + "][1][1]\r\n";
        int hour = 0;
        int minute = 0;
        // `start + 11` skips "YYYY-MM-DD " to the hour and minute.
        std::sscanf(start + 11, "%d:%d", &hour, &minute);
        for (int i = 0; i < 5; ++i) {
            char line[64];
            // Sample i is at minute + i / 2 and second i % 2 * 30. For 22:00, i = 3 gives
            // [22:01:30] and i = 4 gives [22:02:00], the two-minute night.
            std::snprintf(line, sizeof line, "[%02d:%02d:%02d]:%s\r\n", hour, minute + i / 2,
                          i % 2 * 30, samples[i]);
            text += line;
        }
    }
    return text;
}

// One string table and one window per test. `strings` is declared first because members are built
// in declaration order, and the window is built with it.
class Overview : public ::testing::Test {
protected:
    // The file is read in the background, and `finished` is emitted when it is done. The wait
    // gives up after 5 s.
    void openAndWait(const QString& path) {
        QSignalSpy finished(&overview, &NightsOverview::finished);
        overview.open(path);
        ASSERT_TRUE(finished.wait(5000));
    }
    // The window must be shown and active for key and mouse events to reach its widgets.
    void showActive() {
        overview.resize(1000, 560);
        overview.show();
        overview.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));
    }
    QString details() const {
        return overview.findChild<QLabel*>(QStringLiteral("overviewDetails"))->text();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(overview.chart(), static_cast<Qt::Key>(key), modifiers);
    }
    // The date of the chosen bar's first day, or an empty string when no bar is chosen.
    std::string chosenDate() const {
        const auto bar = overview.plot().chosenBar();
        return bar ? CivilDate::fromDayNumber(overview.plot().bars()[*bar].firstDay).text() : "";
    }

    StringTable strings;
    NightsOverview overview{strings};
};

// Five nights make four bars, because the two nights of the 2nd share bar 1 at positions 1 and 2.
// The window runs from the first night's day to the last one's.
TEST_F(Overview, NightsStandOnTheirDatesAndTheBlocksOfADateAreOneBar) {
    const test::TempFile file(fourDates());
    openAndWait(QString::fromStdString(file.path()));
    ASSERT_EQ(overview.nights().size(), 5u);
    const auto& bars = overview.plot().bars();
    ASSERT_EQ(bars.size(), 4u);
    EXPECT_EQ(bars[1].positions, (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(bars[3].firstDay, day("2013-05-20")) << "the days between stay empty";
    EXPECT_EQ(overview.plot().window().first(), day("2013-05-01"));
    EXPECT_EQ(overview.plot().window().last(), day("2013-05-20"));
    const QString tip = overview.barTip(1);
    EXPECT_TRUE(tip.startsWith(QStringLiteral("2013-05-02\n\n[2013-05-02 22:00:00]\n")))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("\n\n[2013-05-02 23:30:00]\n"))) << tip.toStdString();
    EXPECT_EQ(chosenDate(), "2013-05-20") << "the last night is chosen first";
    EXPECT_EQ(details().toStdString(),
              "2013-05-20: 1 night(s); on the pillow 0:02; snoring 0:01 (40.0 min/h); TAS 0:01; "
              "TPA 0:02; effectiveness 33%");
}

TEST_F(Overview, TheKeysChooseANightOpenItZoomAndCloseTheWindow) {
    const test::TempFile file(fourDates());
    showActive();
    openAndWait(QString::fromStdString(file.path()));
    EXPECT_EQ(QApplication::focusWidget(), overview.chart()) << "the chart takes the keys first";
    QSignalSpy chosen(&overview, &NightsOverview::nightChosen);

    // Left moves to the bar before, Down to the next night in the chosen bar, and Return or Enter
    // emits `nightChosen` with that night's index among all nights.
    key(Qt::Key_Left);
    EXPECT_EQ(chosenDate(), "2013-05-04");
    key(Qt::Key_Left);
    EXPECT_EQ(chosenDate(), "2013-05-02");
    EXPECT_TRUE(details().contains(QStringLiteral("2013-05-02: 2 night(s)")));
    EXPECT_TRUE(details().endsWith(QStringLiteral("Night 1 of 2: [2013-05-02 22:00:00]")));
    key(Qt::Key_Down);
    EXPECT_TRUE(details().endsWith(QStringLiteral("Night 2 of 2: [2013-05-02 23:30:00]")));
    key(Qt::Key_Return);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2) << "the second block of the 2nd";
    key(Qt::Key_Home);
    key(Qt::Key_Enter);
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen[1][0].toInt(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(chosenDate(), "2013-05-20");

    // Plus zooms to 10 days around the chosen bar, kept inside the data, so the window ends on the
    // 20th. Home then moves the window to the 1st along with the choice, and Minus returns to the
    // whole period.
    key(Qt::Key_Plus);
    EXPECT_EQ(overview.plot().window().days(), 10);
    EXPECT_EQ(overview.plot().window().last(), day("2013-05-20")) << "zoomed around the chosen";
    key(Qt::Key_Home);
    EXPECT_EQ(overview.plot().window().first(), day("2013-05-01")) << "the window follows";
    key(Qt::Key_Minus);
    EXPECT_TRUE(overview.plot().window().whole());

    key(Qt::Key_Escape);
    EXPECT_FALSE(overview.isVisible()) << "Escape closes";
    showActive();
    key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(overview.isVisible()) << "Ctrl+W closes";
}

TEST_F(Overview, TheMouseChoosesOpensZoomsAndShowsTheNightsOfABar) {
    const test::TempFile file(fourDates());
    showActive();
    openAndWait(QString::fromStdString(file.path()));
    OverviewChartView* chart = overview.chart();
    QSignalSpy chosen(&overview, &NightsOverview::nightChosen);
    QTest::mouseMove(chart, chart->barCentre(1));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), overview.barTip(1));
    // A click chooses a bar, and a double click also opens its first night. A double click at (2,
    // 2) lies outside the plot.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->barCentre(2));
    EXPECT_EQ(chosenDate(), "2013-05-04");
    QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->barCentre(0));
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 0);
    QTest::mouseDClick(chart, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(chosen.size(), 1) << "outside the plot nothing is opened";

    const QPoint at = chart->barCentre(0);
    // One wheel notch up (angle delta 120) over the first bar zooms in like Plus, to 10 days
    // starting at the 1st.
    QWheelEvent in(at, chart->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &in);
    EXPECT_EQ(overview.plot().window().first(), day("2013-05-01"));
    EXPECT_EQ(overview.plot().window().days(), 10);
}

TEST_F(Overview, PeriodsAndGroupingsChooseTheBars) {
    const test::TempFile file(fourDates());
    openAndWait(QString::fromStdString(file.path()));
    auto* grouping = overview.findChild<QComboBox*>(QStringLiteral("overviewBars"));
    auto* period = overview.findChild<QComboBox*>(QStringLiteral("overviewPeriod"));
    auto* from = overview.findChild<QDateEdit*>(QStringLiteral("overviewFrom"));
    auto* to = overview.findChild<QDateEdit*>(QStringLiteral("overviewTo"));
    EXPECT_EQ(from->date(), QDate(2013, 5, 1)) << "the pickers show the period's days";
    EXPECT_EQ(to->date(), QDate(2013, 5, 20));
    EXPECT_FALSE(from->isEnabled());

    // Grouping index 2 is per month, so all five nights fall in the one bar of May 2013. Index 0
    // returns to one bar per date.
    grouping->setCurrentIndex(2); // per month
    ASSERT_EQ(overview.plot().bars().size(), 1u);
    EXPECT_TRUE(details().startsWith(QStringLiteral("2013-05: 5 night(s)")));
    grouping->setCurrentIndex(0);

    // Period index 4 takes its days from the two pickers, which are enabled only then.
    period->setCurrentIndex(4); // chosen dates
    EXPECT_TRUE(from->isEnabled());
    to->setDate(QDate(2013, 5, 3));
    ASSERT_EQ(overview.plot().bars().size(), 2u);
    // Before, the 20th was chosen, and after the cut the 2nd is the nearest bar left.
    EXPECT_EQ(chosenDate(), "2013-05-02") << "the nearest to the night chosen before";
    from->setDate(QDate(2013, 5, 5));
    to->setDate(QDate(2013, 5, 19));
    EXPECT_TRUE(overview.plot().bars().empty());
    EXPECT_EQ(details().toStdString(), "No night lies in this period.");
}

// Grouping index 1 is per week. Each week bar starts on the locale's first day of the week: 1
// (Monday) for Germany and 7 (Sunday) for the United States.
TEST(OverviewLocale, WeeksBeginOnTheLocalesFirstDay) {
    const test::TempFile file(fourDates());
    for (const auto& [locale, weekday] :
         {std::pair{QLocale(QLocale::German, QLocale::Germany), 1},
          std::pair{QLocale(QLocale::English, QLocale::UnitedStates), 7}}) {
        QLocale::setDefault(locale);
        StringTable strings;
        NightsOverview overview(strings);
        QSignalSpy finished(&overview, &NightsOverview::finished);
        overview.open(QString::fromStdString(file.path()));
        ASSERT_TRUE(finished.wait(5000));
        overview.findChild<QComboBox*>(QStringLiteral("overviewBars"))->setCurrentIndex(1);
        ASSERT_FALSE(overview.plot().bars().empty());
        for (const OverviewBar& bar : overview.plot().bars())
            EXPECT_EQ(weekdayOf(bar.firstDay), weekday) << locale.name().toStdString();
    }
    // Restores the default locale so the tests that follow are not run under the last one set
    // here.
    QLocale::setDefault(QLocale::c());
}

TEST_F(Overview, TheJournalsTagsAreMarkedOnTheirNights) {
    const test::TempFile file(fourDates());
    // Nights are keyed by label and occurrence. The label "[2013-05-02 23:30:00]" appears once in
    // the file, so its night has occurrence 0.
    overview.setTagSource([](const NightKey& night) {
        // The second night of the 2nd's label would be occurrence 1.
        return night.label == "[2013-05-02 23:30:00]" && night.occurrence == 0
                   ? QStringList{QStringLiteral("Alcohol")}
                   : QStringList();
    });
    openAndWait(QString::fromStdString(file.path()));
    EXPECT_TRUE(overview.nightTip(2).endsWith(QStringLiteral("\nTags: Alcohol")));
    EXPECT_FALSE(overview.nightTip(1).contains(QStringLiteral("Tags")));
    overview.chart()->setFocus();
    // From the 20th, Left twice reaches the 2nd and Down its second night, the tagged one.
    QTest::keyClick(overview.chart(), Qt::Key_Left);
    QTest::keyClick(overview.chart(), Qt::Key_Left);
    QTest::keyClick(overview.chart(), Qt::Key_Down);
    EXPECT_TRUE(details().endsWith(QStringLiteral("\nTags: Alcohol"))) << details().toStdString();

    // An empty source removes the tags, and the details text is rebuilt at once.
    overview.setTagSource({});
    EXPECT_FALSE(details().contains(QStringLiteral("Tags"))) << "taken afresh";
}

TEST_F(Overview, NightsWithoutFiguresOrADateAreToldApart) {
    // Four nights but three bars: the night labelled 31 June has no valid date, so it has no bar
    // but keeps its place among the nights and a tip that says why.
    openAndWait(fixture("refused_and_empty.gnf"));
    ASSERT_EQ(overview.nights().size(), 4u);
    const auto& bars = overview.plot().bars();
    ASSERT_EQ(bars.size(), 3u) << "the night of 31 June has no place on the dates";
    EXPECT_TRUE(bars[0].hasFigures());
    EXPECT_FALSE(bars[1].hasFigures()) << "the empty night";
    EXPECT_TRUE(bars[2].hasFigures());

    const QString refused = overview.nightTip(1);
    for (const char* part : {"[2013-06-31 22:00:00]", "Range: - - -", "TPA: NA",
                             "Effectiveness: NA", "The night's label holds no valid date."})
        EXPECT_TRUE(refused.contains(QLatin1String(part))) << part << "\n" << refused.toStdString();
    EXPECT_TRUE(overview.nightTip(2).contains(QLatin1String("Empty record!!")));
    EXPECT_EQ(overview.nightTip(0), "[2013-06-01 22:30:15]\nRange: [22:30:15] - [22:32:15]\n"
                                    "TAS: 60s\nTPA: 90s\nEffectiveness: 33%");
    EXPECT_EQ(overview.findChild<QLabel*>(QStringLiteral("overviewStatus"))->text(),
              fixture("refused_and_empty.gnf") + " - nights: 4");
    EXPECT_FALSE(overview.running());
}

TEST_F(Overview, OpeningAgainDropsWhatTheRunBeforeStillHadUnderWay) {
    // The second open starts before the first has finished. Only the second file's nights may
    // remain, and the short wait lets any late result of the first run arrive.
    overview.open(fixture("three_nights.gnf"));
    openAndWait(fixture("refused_and_empty.gnf"));
    QTest::qWait(50);
    ASSERT_EQ(overview.nights().size(), 4u);
    EXPECT_EQ(overview.nights()[0].date, "2013-06-01");
    EXPECT_EQ(overview.plot().nights().size(), 4u);
    EXPECT_EQ(overview.plot().bars().size(), 3u);
}

TEST_F(Overview, AFileThatCannotBeReadSaysSo) {
    // A file that cannot be read still ends with `finished`, and leaves no nights and no days to
    // plot.
    openAndWait(QStringLiteral("/nonexistent/dormivo/none.gnf"));
    EXPECT_TRUE(overview.nights().empty());
    EXPECT_FALSE(overview.plot().hasDays());
    EXPECT_EQ(overview.findChild<QLabel*>(QStringLiteral("overviewStatus"))->text(),
              "No file data founded!");
}

} // namespace
} // namespace dormivo
