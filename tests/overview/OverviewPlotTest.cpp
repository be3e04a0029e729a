// What the overview shows without its window: the days in view as they zoom
// and pan, the date axis, the minutes axis, and the chosen night as the keys
// move it.
#include "analysis/overview/OverviewPlot.h"
#include "analysis/overview/DateTicks.h"
#include "analysis/overview/DayWindow.h"
#include "analysis/overview/OverviewScale.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace dormivo {
namespace {

// Turns an ISO date text into its day number; it dereferences the parse result, so it is only
// given dates that parse.
int day(const char* date) {
    return CivilDate::parse(date)->dayNumber();
}

// Turns a day number back into ISO text, so failed comparisons print readable dates.
std::string dateOf(int dayNumber) {
    return CivilDate::fromDayNumber(dayNumber).text();
}

// Each case starts from bounds 0 to 99 with a least span of seven days. Zooming in halves the span
// around a day: 100 days become 50, and 25..74 surround day 50. At an edge the half is clamped,
// giving 0..49 or 50..99. Panning and revealing shift the window but keep its length. Moving the
// bounds keeps a zoomed window's length, clamped into the new bounds. When the bounds are shorter
// than the least span, the window is the bounds.
TEST(DayWindow, ZoomsAroundADayPansAndRevealsWithinItsBounds) {
    struct Case {
        const char* what;
        std::function<void(DayWindow&)> steps;
        int first;
        int last;
    };
    const Case cases[] = {
        {"new bounds show all", [](DayWindow&) {}, 0, 99},
        {"in around the middle", [](DayWindow& w) { w.zoomIn(50); }, 25, 74},
        {"in at the first day", [](DayWindow& w) { w.zoomIn(0); }, 0, 49},
        {"in at the last day", [](DayWindow& w) { w.zoomIn(99); }, 50, 99},
        {"in and out again", [](DayWindow& w) { w.zoomIn(50), w.zoomOut(50); }, 0, 99},
        {"never fewer than a week",
         [](DayWindow& w) {
             // Six halvings at day 10 would go below a week, so the window stops at seven days,
             // 10..16.
             for (int i = 0; i < 6; ++i)
                 w.zoomIn(10);
         },
         10, 16},
        {"out beyond the bounds", [](DayWindow& w) { w.zoomOut(50); }, 0, 99},
        {"pan stops at the start", [](DayWindow& w) { w.zoomIn(0), w.pan(-10); }, 0, 49},
        {"pan stops at the end", [](DayWindow& w) { w.zoomIn(0), w.pan(80); }, 50, 99},
        {"reveal a later day", [](DayWindow& w) { w.zoomIn(0), w.reveal(80, 80); }, 31, 80},
        {"reveal an earlier day", [](DayWindow& w) { w.zoomIn(99), w.reveal(10, 16); }, 10, 59},
        {"reveal what shows already", [](DayWindow& w) { w.zoomIn(50), w.reveal(30, 40); }, 25, 74},
        {"bounds that grow keep a whole window whole", [](DayWindow& w) { w.moveBounds(0, 120); },
         0, 120},
        {"bounds that move keep a zoomed window's days",
         [](DayWindow& w) { w.zoomIn(50), w.moveBounds(30, 120); }, 30, 79},
        {"bounds shorter than a week", [](DayWindow& w) { w.setBounds(0, 2, 7), w.zoomIn(1); }, 0,
         2},
    };
    // A fresh window per case keeps one case's steps from carrying into the next.
    for (const Case& c : cases) {
        DayWindow window;
        window.setBounds(0, 99, 7);
        c.steps(window);
        EXPECT_EQ(window.first(), c.first) << c.what;
        EXPECT_EQ(window.last(), c.last) << c.what;
    }
    // With only three days in bounds and a least span of seven, neither zoom can change the
    // window.
    DayWindow short_;
    short_.setBounds(0, 2, 7);
    EXPECT_FALSE(short_.canZoomIn());
    EXPECT_FALSE(short_.canZoomOut());
}

TEST(DateTicks, TheFinestUnitWhoseTicksStandApartAndOnFixedDays) {
    struct Case {
        const char* first;
        const char* last;
        double pixelsPerDay;
        TickUnit unit;
        int step;
        int firstWeekday;
        std::vector<std::string> ticks; // all of them, or the first few
    };
    const Case cases[] = {
        {"2013-05-01",
         "2013-05-03",
         100,
         TickUnit::Day,
         1,
         1,
         {"2013-05-01", "2013-05-02", "2013-05-03"}},
        {"2013-05-01",
         "2013-05-05",
         40,
         TickUnit::Day,
         2,
         1,
         {"2013-05-01", "2013-05-03", "2013-05-05"}},
        {"2013-05-02", "2013-05-05", 40, TickUnit::Day, 2, 1, {"2013-05-03", "2013-05-05"}},
        {"2013-05-01",
         "2013-05-31",
         10,
         TickUnit::Week,
         1,
         1,
         {"2013-05-06", "2013-05-13", "2013-05-20", "2013-05-27"}},
        {"2013-05-01",
         "2013-05-31",
         10,
         TickUnit::Week,
         1,
         7,
         {"2013-05-05", "2013-05-12", "2013-05-19", "2013-05-26"}},
        {"2013-01-01",
         "2013-12-31",
         2.5,
         TickUnit::Month,
         1,
         1,
         {"2013-01-01", "2013-02-01", "2013-03-01"}},
        {"2013-01-01",
         "2013-12-31",
         1,
         TickUnit::Month,
         3,
         1,
         {"2013-01-01", "2013-04-01", "2013-07-01", "2013-10-01"}},
        {"2012-06-01", "2016-06-01", 0.1, TickUnit::Year, 2, 1, {"2014-01-01", "2016-01-01"}},
    };
    for (const Case& c : cases) {
        const DateTicks ticks =
            dateTicks(day(c.first), day(c.last), c.pixelsPerDay, 60, c.firstWeekday);
        EXPECT_EQ(ticks.unit, c.unit) << c.first << " " << c.pixelsPerDay;
        EXPECT_EQ(ticks.step, c.step) << c.first << " " << c.pixelsPerDay;
        std::vector<std::string> shown;
        // Only as many ticks as a case lists are compared, so a case may name just the first few.
        for (std::size_t i = 0; i < ticks.days.size() && i < c.ticks.size(); ++i)
            shown.push_back(dateOf(ticks.days[i]));
        EXPECT_EQ(shown, c.ticks) << c.first << " " << c.pixelsPerDay;
    }
}

TEST(OverviewScale, TheMinutesAxisTakesRoundSteps) {
    struct Case {
        double largest;
        double top;
        double step;
    };
    // The top is the next round value at or above the largest value, and never less than 10: for
    // example 123 rounds up to 150 with steps of 50.
    const Case cases[] = {{0, 10, 2}, {7, 10, 2}, {37, 40, 10}, {123, 150, 50}, {400, 400, 100}};
    for (const Case& c : cases) {
        const ValueAxis axis = niceAxis(c.largest, 5, 10);
        EXPECT_DOUBLE_EQ(axis.top, c.top) << c.largest;
        EXPECT_DOUBLE_EQ(axis.step, c.step) << c.largest;
    }
    // Thirty days span pixels 100 to 399, ten pixels a day. Pixel 119 is 19 pixels in, so it lies
    // inside the second day. With a minutes axis topped at 60 over 200 pixels of height, 30
    // minutes lands halfway down at 100. A value of 100 on the percentage axis sits at the top.
    const OverviewScale scale({100, 0, 400, 200}, day("2013-05-01"), day("2013-05-30"), {60, 10});
    EXPECT_DOUBLE_EQ(scale.pixelsPerDay(), 10);
    EXPECT_EQ(scale.dayAt(99), std::nullopt);
    EXPECT_EQ(scale.dayAt(100), day("2013-05-01"));
    EXPECT_EQ(scale.dayAt(119), day("2013-05-02"));
    EXPECT_EQ(scale.dayAt(399), day("2013-05-30"));
    EXPECT_EQ(scale.dayAt(400), std::nullopt);
    EXPECT_DOUBLE_EQ(scale.yMinutes(30), 100);
    EXPECT_DOUBLE_EQ(scale.yHundred(100), 0);
}

// A night with only its index and date: enough for bars and moves, which need no figures.
DatedNight dated(std::size_t index, const char* date) {
    DatedNight n;
    n.index = index;
    n.date = CivilDate::parse(date);
    return n;
}

// The 1st, the 2nd in two blocks, the 4th and the 10th of May.
OverviewPlot fourDates() {
    // Five nights on four dates; nights 1 and 2 are two blocks of the 2nd.
    OverviewPlot plot;
    plot.addNights({dated(0, "2013-05-01"), dated(1, "2013-05-02"), dated(2, "2013-05-02"),
                    dated(3, "2013-05-04"), dated(4, "2013-05-10")});
    return plot;
}

TEST(OverviewPlot, TheKeysMoveTheChosenNightAcrossBarsAndWithinOne) {
    using Move = OverviewPlot::Move;
    OverviewPlot plot = fourDates();
    ASSERT_EQ(plot.bars().size(), 4u);
    EXPECT_EQ(plot.chosenNight(), 4u) << "the last night, as the page opens on it";
    struct Step {
        Move move;
        bool moved;
        std::size_t night;
    };
    // Previous and Next step between bars, landing on the first block of the bar they reach, so
    // Previous from the 4th lands on night 1. BlockAfter and BlockBefore move only within the
    // chosen bar and fail at its ends. With the whole range in view, a page reaches the last or
    // first night.
    const Step steps[] = {
        {Move::Next, false, 4},        {Move::Previous, true, 3},    {Move::Previous, true, 1},
        {Move::BlockAfter, true, 2},   {Move::BlockAfter, false, 2}, {Move::BlockBefore, true, 1},
        {Move::BlockBefore, false, 1}, {Move::Previous, true, 0},    {Move::Previous, false, 0},
        {Move::Last, true, 4},         {Move::First, true, 0},       {Move::PageForward, true, 4},
        {Move::PageBack, true, 0},
    };
    // Both the returned flag and the chosen night are checked, so a refused move must leave the
    // choice where it was.
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(plot.move(steps[i].move), steps[i].moved) << "step " << i;
        EXPECT_EQ(plot.chosenNight(), steps[i].night) << "step " << i;
    }
}

TEST(OverviewPlot, TheWindowFollowsTheChosenNightAndZoomsAroundIt) {
    using Move = OverviewPlot::Move;
    OverviewPlot plot = fourDates();
    EXPECT_EQ(plot.window().first(), day("2013-05-01"));
    EXPECT_EQ(plot.window().last(), day("2013-05-10"));
    // Halving ten days gives five, below the week-long least, so seven days end at the chosen
    // 10th.
    plot.zoomIn(); // around the chosen 10th: ten days become seven
    EXPECT_EQ(plot.window().first(), day("2013-05-04"));
    EXPECT_EQ(plot.window().last(), day("2013-05-10"));
    // A half-open range of bar indexes: bars 2 and 3, the 4th and the 10th.
    EXPECT_EQ(plot.barsShown(), (std::pair<std::size_t, std::size_t>{2, 4}));
    plot.move(Move::Previous);
    EXPECT_EQ(plot.window().first(), day("2013-05-04")) << "the 4th shows already";
    plot.move(Move::Previous);
    // Choosing the 2nd moves the window back just far enough to show it, keeping seven days: 2 to
    // 8 May.
    EXPECT_EQ(plot.window().first(), day("2013-05-02"));
    EXPECT_EQ(plot.window().last(), day("2013-05-08"));
    plot.zoomOut();
    EXPECT_TRUE(plot.window().whole());
    EXPECT_EQ(plot.barAt(day("2013-05-02")), 1u);
    EXPECT_EQ(plot.barAt(day("2013-05-03")), std::nullopt) << "a date without a night";
}

TEST(OverviewPlot, TheChosenNightStaysChosenAcrossGroupingsAndPeriods) {
    using Move = OverviewPlot::Move;
    OverviewPlot plot = fourDates();
    plot.move(Move::First);
    plot.move(Move::Next);
    plot.move(Move::BlockAfter); // the second block of the 2nd
    plot.setGrouping(Grouping::Week, 1);
    // With weeks from Monday, the 1st, 2nd and 4th fall in the week of 29 April; the 10th falls in
    // the next week.
    ASSERT_EQ(plot.bars().size(), 2u) << "the weeks of 29 April and 6 May";
    EXPECT_EQ(plot.chosenBar(), 0u);
    // Night 2 is the third of bar 0's positions {0, 1, 2}, so its block is 2.
    EXPECT_EQ(plot.chosenBlock(), 2);
    EXPECT_EQ(plot.chosenNight(), 2u);
    EXPECT_EQ(plot.window().first(), day("2013-04-29"));
    EXPECT_EQ(plot.window().last(), day("2013-05-12"));

    plot.setGrouping(Grouping::Day, 1);
    // Only the 10th has a night in this period, so the choice moves there and the window holds the
    // period's two days.
    plot.setPeriod(
        {PeriodKind::Chosen, *CivilDate::parse("2013-05-09"), *CivilDate::parse("2013-05-10")});
    ASSERT_EQ(plot.bars().size(), 1u);
    EXPECT_EQ(plot.chosenNight(), 4u) << "the nearest night of the period";
    EXPECT_EQ(plot.window().days(), 2) << "a period shorter than a week shows only itself";
    EXPECT_FALSE(plot.window().canZoomIn());
}

TEST(OverviewPlot, APeriodWithoutANightOrWithOneNight) {
    OverviewPlot plot = fourDates();
    // June holds no night, so there are no bars, no choice, and every move fails.
    plot.setPeriod(
        {PeriodKind::Chosen, *CivilDate::parse("2013-06-01"), *CivilDate::parse("2013-06-30")});
    EXPECT_FALSE(plot.hasDays());
    EXPECT_TRUE(plot.bars().empty());
    EXPECT_EQ(plot.chosenNight(), std::nullopt);
    EXPECT_FALSE(plot.move(OverviewPlot::Move::Previous));

    plot.setPeriod(
        {PeriodKind::Chosen, *CivilDate::parse("2013-05-04"), *CivilDate::parse("2013-05-04")});
    ASSERT_EQ(plot.bars().size(), 1u);
    EXPECT_EQ(plot.bars()[0].positions, (std::vector<std::size_t>{3}));
    EXPECT_EQ(plot.chosenNight(), 3u);
    EXPECT_EQ(plot.window().days(), 1);
    for (const auto move :
         {OverviewPlot::Move::Previous, OverviewPlot::Move::Next, OverviewPlot::Move::BlockAfter})
        EXPECT_FALSE(plot.move(move));

    // The last 30 days end with the last night's date.
    plot.setPeriod({PeriodKind::Last30Days, {}, {}});
    // Thirty days that end on 10 May, the 10th included, begin on 11 April.
    EXPECT_EQ(plot.periodDays().first->text(), "2013-04-11");
    EXPECT_EQ(plot.bars().size(), 4u);
    EXPECT_EQ(plot.window().first(), day("2013-04-11"));
}

} // namespace
} // namespace dormivo
