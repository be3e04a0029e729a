/*
 * Opens the monitoring page and checks its controls against the application's values: each
 * numbered control's text and presence, and the file box and date and time pickers filled from a
 * ScheduleValues. It also checks the pickers' display in several regions and the START button's
 * font. RegionalSettings swaps the default QLocale for the length of one loop pass, so a page
 * opened inside it formats by that region.
 */
#include "tests/page/PageFixture.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace dormivo::test {
namespace {

QString textOf(QWidget* w) {
    // Labels, buttons and group boxes are read; any other widget gives an empty string, so a
    // control of the wrong type fails its text check.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        return button->text();
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        return group->title();
    }
    return {};
}

TEST(PageControls, EveryTextedControlCarriesItsIdAndItsText) {
    const std::vector<std::pair<int, const char*>> texts{
        {1000, "START"},
        {1, "Data Analysis"},
        {1070, "Recording Schedule"},
        {1071, "START Time"},
        {1072, "START Date"},
        {1073, "END Time(Per day)"},
        {1074, "END Date"},
        {1075, "REMARKS"},
        {1076, "LIVE ACTION MONITOR"},
        {1077, "LIVE SNORING MONITOR"},
        {1078, "Heavy snoring"},
        {1079, "Significant snoring"},
        {1080, "Moderate to significant snoring"},
        {1081, "Moderate snoring"},
        {1082, "Light snoring"},
        {1083, "No snoring"},
        {1084, "LIVE SENSOR MONITOR"},
        {1043, "   USB"},
    };
    PageBench bench;
    auto page = bench.openPage();

    EXPECT_EQ(page->windowTitle(),
              QStringLiteral("Varnel Anti-Snoring Pillow Data Monitor Tool - v1.8.1"));
    for (const auto& [id, text] : texts) {
        auto* w = page->findChild<QWidget*>(QStringLiteral("ctl%1").arg(id));
        ASSERT_NE(w, nullptr) << "control " << id;
        EXPECT_EQ(textOf(w), QString::fromLatin1(text)) << "control " << id;
    }
    // These controls have no text to check; only their existence under their ids is asserted.
    for (int id : {1007, 1014, 1015, 1016, 1017, 1019, 1020, 1025, 1026, 1027, 1029,
                   1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1041, 1067}) {
        EXPECT_NE(page->findChild<QWidget*>(QStringLiteral("ctl%1").arg(id)), nullptr)
            << "control " << id;
    }
}

TEST(PageControls, EntryFillsTheBoxesAndPickersFromTheApplication) {
    PageBench bench;
    // The values are seconds since the epoch, the same unit the pickers give back through
    // toSecsSinceEpoch.
    const ScheduleValues schedule{.startDate = 1367888461, // 2013-05-07 01:01:01
                                  .endDate = 1367974861,
                                  .startTime = 1367960400, // 21:00:00
                                  .endTime = 1072944000};  // 2004-01-01 08:00:00
    auto page = bench.openPage(schedule);

    EXPECT_EQ(page->findChild<QLineEdit*>(QStringLiteral("ctl1028"))->text(),
              bench.currentRecordingPath);
    const auto picker = [&](int id) {
        return page->findChild<QDateTimeEdit*>(QStringLiteral("ctl%1").arg(id));
    };
    EXPECT_EQ(picker(1023)->dateTime().toSecsSinceEpoch(), schedule.startDate);
    EXPECT_EQ(picker(1024)->dateTime().toSecsSinceEpoch(), schedule.endDate);
    EXPECT_EQ(picker(1018)->dateTime().toSecsSinceEpoch(), schedule.startTime);
    EXPECT_EQ(picker(1021)->dateTime().toSecsSinceEpoch(), schedule.endTime);
    // The END time picker shows only the time, yet pickerValues returns the full value it was
    // given, date included.
    EXPECT_EQ(picker(1021)->text(), QStringLiteral("08:00:00"));
    EXPECT_EQ(picker(1023)->text(), QLocale().toString(QDate(2013, 5, 7), QLocale::ShortFormat));
    EXPECT_EQ(page->pickerValues().endTime, schedule.endTime)
        << "a time picker keeps the date it was given";
    // Entry starts the idle timer and leaves the recording timer stopped.
    EXPECT_TRUE(page->timerRunning(PageTimer::Idle));
    EXPECT_FALSE(page->timerRunning(PageTimer::Recording));
}

// The user's region as the page sees it, for as long as the test runs.
class RegionalSettings {
public:
    // saved_ is default-constructed before this body runs, so it holds the default locale from
    // before the change.
    explicit RegionalSettings(const QLocale& locale) { QLocale::setDefault(locale); }
    // Restores the earlier default on any exit from the scope, including a failed ASSERT.
    ~RegionalSettings() { QLocale::setDefault(saved_); }
    // Copying is deleted so that only one object restores the default.
    RegionalSettings(const RegionalSettings&) = delete;
    RegionalSettings& operator=(const RegionalSettings&) = delete;

private:
    QLocale saved_;
};

TEST(PageControls, PickersShowDatesAndTimesAsTheRegionWritesThem) {
    const struct {
        QLocale locale;
        const char* startDate;
        const char* startTime;
        const char* endTime;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "07.05.13", "21:00:00", "08:00:00"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "5/7/13", "9:00:00\u202fPM",
         "8:00:00\u202fAM"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "7.5.2013", "21.00.00", "8.00.00"},
    };
    // One bench serves every region; each pass opens a new page after its region is set, so the
    // pickers take that region's formats.
    PageBench bench;
    const ScheduleValues schedule{.startDate = 1367888461, // 2013-05-07 01:01:01
                                  .endDate = 1367974861,
                                  .startTime = 1367960400, // 21:00:00
                                  .endTime = 1072944000};  // 2004-01-01 08:00:00
    for (const auto& c : cases) {
        RegionalSettings region(c.locale);
        auto page = bench.openPage(schedule);
        const auto text = [&](int id) {
            return page->findChild<QDateTimeEdit*>(QStringLiteral("ctl%1").arg(id))->text();
        };
        const QString name = c.locale.name();
        EXPECT_EQ(text(1023), QString::fromUtf8(c.startDate)) << name.toStdString();
        // A space in a time may be a narrow one in newer regional data.
        const auto spaced = [](QString t) { return t.replace(QChar(0x202F), QLatin1Char(' ')); };
        EXPECT_EQ(spaced(text(1018)), spaced(QString::fromUtf8(c.startTime))) << name.toStdString();
        EXPECT_EQ(spaced(text(1021)), spaced(QString::fromUtf8(c.endTime))) << name.toStdString();
        // The display format must not change the value the picker holds.
        EXPECT_EQ(page->pickerValues().startTime, schedule.startTime) << name.toStdString();
    }
}

TEST(PageControls, StartCaptionIsDrawnInThePageFont) {
    PageBench bench;
    auto page = bench.openPage();
    auto* start = page->findChild<QPushButton*>(QStringLiteral("ctl1000"));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->font(), page->font());
    EXPECT_FALSE(start->font().bold());
}

} // namespace
} // namespace dormivo::test
