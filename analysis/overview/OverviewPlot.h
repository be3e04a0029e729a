#pragma once

#include "analysis/PeriodStatistics.h"
#include "analysis/overview/DayWindow.h"
#include "analysis/overview/NightTrend.h"
#include "analysis/overview/OverviewBars.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace dormivo {

// What the overview of many nights shows, without the window: the nights of
// the chosen period as bars by date, week or month, the lines' values, the
// days in view (zoomed and panned), and the chosen night that the arrows
// move and Enter opens. The window and the period report only draw it.
class OverviewPlot {
public:
    enum class Move {
        Previous,    // the bar before
        Next,        // the bar after
        First,       // the first bar of the period
        Last,        // the last bar of the period
        PageBack,    // as many bars back as the window shows
        PageForward, // as many bars on
        BlockBefore, // the night before within the bar (nights of one date, week or month)
        BlockAfter,  // the night after within the bar
    };

    // Forgets the nights; the period and grouping stay.
    void clear();
    // More nights of the recording, in file order: each one's index is its
    // position among them.
    void addNights(const std::vector<DatedNight>& nights);
    const std::vector<DatedNight>& nights() const { return nights_; }

    // A new period or grouping shows all its days.
    void setPeriod(const Period& period);
    void setGrouping(Grouping grouping, int firstWeekday);
    const Period& period() const { return period_; }
    Grouping grouping() const { return grouping_; }
    int firstWeekday() const { return firstWeekday_; }
    // The period's first and last day as they come out for the nights.
    const PeriodDays& periodDays() const { return days_; }

    const std::vector<OverviewBar>& bars() const { return bars_; }
    // The lines at each bar: per night the moving average (over the nights
    // before the period too), per week or month the bar's own values.
    const std::vector<TrendValues>& lines() const { return lines_; }
    const DayWindow& window() const { return window_; }
    // False while no night of the period has a date: nothing to draw.
    bool hasDays() const { return !bars_.empty(); }
    // The bars the window shows, as [first, end) of bars().
    std::pair<std::size_t, std::size_t> barsShown() const;
    // The bar on a day, if any.
    std::optional<std::size_t> barAt(int day) const;

    std::optional<std::size_t> chosenBar() const { return chosenBar_; }
    // The chosen night's position among the nights, and which of its bar's
    // nights it is.
    std::optional<std::size_t> chosenNight() const;
    int chosenBlock() const { return chosenBlock_; }
    // False when the move leads nowhere. The window follows the chosen bar.
    bool move(Move move);
    void chooseBar(std::size_t bar);

    // Zooming keeps the chosen bar (or the given day) where it stands.
    void zoomIn();
    void zoomOut();
    void zoomIn(int day);
    void zoomOut(int day);
    void pan(int days);

private:
    void rebuild(bool nightsChanged, bool wholeWindow);
    void rememberChosen();
    void placeChosen();
    int zoomDay() const;

    std::vector<DatedNight> nights_;
    Period period_;
    Grouping grouping_ = Grouping::Day;
    int firstWeekday_ = 1;
    PeriodDays days_;
    // Every dated night by date with its moving average, whatever the period.
    std::vector<OverviewBar> dates_;
    std::vector<TrendValues> dateTrend_;
    std::vector<OverviewBar> bars_;
    std::vector<TrendValues> lines_;
    DayWindow window_;
    // The chosen night by its position, so that it stays chosen across
    // periods and groupings; none: the last bar's.
    std::optional<std::size_t> chosen_;
    std::optional<std::size_t> chosenBar_;
    int chosenBlock_ = 0;
};

// The fewest days the window narrows to for a grouping: a week of nights, four
// weeks, three months.
int fewestDays(Grouping grouping);

} // namespace dormivo
