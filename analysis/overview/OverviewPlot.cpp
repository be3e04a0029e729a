/*
 * Keeps the recording's nights, groups those of the period into bars, works out the lines at each
 * bar, and holds the day window and the chosen night. Every setter funnels into rebuild, which
 * recomputes the per-date bars and moving average only when nights change, then rebuilds the
 * period's bars and lines, fits the window and places the chosen bar again. The chosen night is
 * kept as a position among the nights in chosen_, while chosenBar_ and chosenBlock_ locate it in
 * the current bars. Moves set the latter and write back through rememberChosen, so the choice
 * outlives rebuilds.
 */
#include "analysis/overview/OverviewPlot.h"

#include <algorithm>
#include <cstdlib>

namespace dormivo {

// Day grouping falls through to the 7 below.
int fewestDays(Grouping grouping) {
    switch (grouping) {
    case Grouping::Day:
        break;
    case Grouping::Week:
        return 28;
    case Grouping::Month:
        return 92;
    }
    return 7;
}

namespace {

// Lists every night, so the per-date bars and the trend cover nights outside the period too.
std::vector<std::size_t> allPositions(std::size_t count) {
    std::vector<std::size_t> positions(count);
    for (std::size_t i = 0; i < count; ++i)
        positions[i] = i;
    return positions;
}

} // namespace

void OverviewPlot::clear() {
    nights_.clear();
    chosen_.reset();
    rebuild(true, true);
}

void OverviewPlot::addNights(const std::vector<DatedNight>& nights) {
    if (nights.empty())
        return;
    nights_.insert(nights_.end(), nights.begin(), nights.end());
    // Added nights keep the window the user set, unless no bars existed before.
    rebuild(true, false);
}

void OverviewPlot::setPeriod(const Period& period) {
    period_ = period;
    rebuild(false, true);
}

void OverviewPlot::setGrouping(Grouping grouping, int firstWeekday) {
    grouping_ = grouping;
    firstWeekday_ = firstWeekday;
    rebuild(false, true);
}

void OverviewPlot::rebuild(bool nightsChanged, bool wholeWindow) {
    if (nightsChanged) {
        dates_ = overviewBars(nights_, allPositions(nights_.size()), Grouping::Day, 1);
        dateTrend_ = movingAverage(nights_, dates_);
    }
    days_ = dormivo::periodDays(nights_, period_);
    // Read before bars_ is replaced: a plot that had no bars gets its whole window.
    const bool hadDays = !bars_.empty();
    bars_ = overviewBars(nights_, nightsInPeriod(nights_, period_), grouping_, firstWeekday_);
    lines_.clear();
    for (const OverviewBar& bar : bars_) {
        if (grouping_ != Grouping::Day) {
            lines_.push_back(barValues(bar));
            continue;
        }
        // Binary search assumes dates_ ordered by first day; a bar with no matching date gets
        // empty values.
        const auto date =
            std::lower_bound(dates_.begin(), dates_.end(), bar.firstDay,
                             [](const OverviewBar& d, int day) { return d.firstDay < day; });
        lines_.push_back(date != dates_.end() && date->firstDay == bar.firstDay
                             ? dateTrend_[static_cast<std::size_t>(date - dates_.begin())]
                             : TrendValues{});
    }
    if (!bars_.empty()) {
        int first = bars_.front().firstDay;
        int last = bars_.back().lastDay;
        // The window widens to the period's own ends, so empty days at either end stay in view.
        if (days_.first && days_.last) {
            first = std::min(first, days_.first->dayNumber());
            last = std::max(last, days_.last->dayNumber());
        }
        if (wholeWindow || !hadDays)
            window_.setBounds(first, last, fewestDays(grouping_));
        else
            window_.moveBounds(first, last);
    } else {
        // With no bars the window falls back to day 0.
        window_.setBounds(0, 0, fewestDays(grouping_));
    }
    placeChosen();
}

void OverviewPlot::placeChosen() {
    chosenBar_.reset();
    chosenBlock_ = 0;
    if (bars_.empty())
        return;
    // With no chosen night the last bar is chosen, at block 0.
    if (!chosen_) {
        chosenBar_ = bars_.size() - 1;
        return;
    }
    for (std::size_t b = 0; b < bars_.size(); ++b) {
        const auto& positions = bars_[b].positions;
        const auto at = std::find(positions.begin(), positions.end(), *chosen_);
        if (at != positions.end()) {
            chosenBar_ = b;
            chosenBlock_ = static_cast<int>(at - positions.begin());
            return;
        }
    }
    // Outside the period: the bar nearest to its date.
    const auto& date = nights_[*chosen_].date;
    if (!date) {
        chosenBar_ = bars_.size() - 1;
        return;
    }
    // Distance to the nearer edge. With bars over days 1..7 and 8..14 and a night on day 20, the
    // distances are 13 and 6, so the second bar is chosen; on a tie the earlier bar wins.
    const int day = date->dayNumber();
    std::size_t nearest = 0;
    int distance = -1;
    for (std::size_t b = 0; b < bars_.size(); ++b) {
        const int d = bars_[b].holds(day) ? 0
                                          : std::min(std::abs(bars_[b].firstDay - day),
                                                     std::abs(bars_[b].lastDay - day));
        if (distance < 0 || d < distance) {
            distance = d;
            nearest = b;
        }
    }
    chosenBar_ = nearest;
}

void OverviewPlot::rememberChosen() {
    // Nothing is written while no bar is chosen.
    if (chosenBar_)
        chosen_ = bars_[*chosenBar_].positions[static_cast<std::size_t>(chosenBlock_)];
}

std::optional<std::size_t> OverviewPlot::chosenNight() const {
    if (!chosenBar_)
        return std::nullopt;
    return bars_[*chosenBar_].positions[static_cast<std::size_t>(chosenBlock_)];
}

std::pair<std::size_t, std::size_t> OverviewPlot::barsShown() const {
    const auto begin =
        std::partition_point(bars_.begin(), bars_.end(),
                             [&](const OverviewBar& bar) { return bar.lastDay < window_.first(); });
    const auto end = std::partition_point(
        begin, bars_.end(), [&](const OverviewBar& bar) { return bar.firstDay <= window_.last(); });
    return {static_cast<std::size_t>(begin - bars_.begin()),
            static_cast<std::size_t>(end - bars_.begin())};
}

// The first bar not ending before the day, taken only if it actually holds the day; days falling
// between bars give none.
std::optional<std::size_t> OverviewPlot::barAt(int day) const {
    const auto at = std::partition_point(bars_.begin(), bars_.end(),
                                         [&](const OverviewBar& bar) { return bar.lastDay < day; });
    if (at == bars_.end() || !at->holds(day))
        return std::nullopt;
    return static_cast<std::size_t>(at - bars_.begin());
}

bool OverviewPlot::move(Move move) {
    if (!chosenBar_)
        return false;
    const auto last = static_cast<long>(bars_.size()) - 1;
    const auto [shownBegin, shownEnd] = barsShown();
    // A page is the number of bars shown, at least one.
    const long page = std::max<long>(1, static_cast<long>(shownEnd - shownBegin));
    long bar = static_cast<long>(*chosenBar_);
    // Bar moves go to the first night of the new bar.
    int block = 0;
    switch (move) {
    case Move::Previous:
        --bar;
        break;
    case Move::Next:
        ++bar;
        break;
    case Move::First:
        bar = 0;
        break;
    case Move::Last:
        bar = last;
        break;
    case Move::PageBack:
        bar = std::max(0L, bar - page);
        break;
    case Move::PageForward:
        bar = std::min(last, bar + page);
        break;
    case Move::BlockBefore:
    case Move::BlockAfter:
        block = chosenBlock_ + (move == Move::BlockAfter ? 1 : -1);
        // Block moves stay within the chosen bar and never cross into a neighbour.
        if (block < 0 || block >= static_cast<int>(bars_[*chosenBar_].positions.size()))
            return false;
        break;
    }
    // Previous at the first bar or Next at the last leads nowhere.
    if (bar < 0 || bar > last)
        return false;
    if (static_cast<std::size_t>(bar) == *chosenBar_ && block == chosenBlock_)
        return false;
    chosenBar_ = static_cast<std::size_t>(bar);
    chosenBlock_ = block;
    rememberChosen();
    // The window scrolls so the newly chosen bar is in view.
    window_.reveal(bars_[*chosenBar_].firstDay, bars_[*chosenBar_].lastDay);
    return true;
}

void OverviewPlot::chooseBar(std::size_t bar) {
    if (bar >= bars_.size())
        return;
    chosenBar_ = bar;
    chosenBlock_ = 0;
    rememberChosen();
    window_.reveal(bars_[bar].firstDay, bars_[bar].lastDay);
}

// The chosen bar's middle when the bar overlaps the window, clamped into the window; otherwise the
// window's middle.
int OverviewPlot::zoomDay() const {
    if (chosenBar_) {
        const OverviewBar& bar = bars_[*chosenBar_];
        if (bar.lastDay >= window_.first() && bar.firstDay <= window_.last())
            return std::clamp((bar.firstDay + bar.lastDay) / 2, window_.first(), window_.last());
    }
    return (window_.first() + window_.last()) / 2;
}

void OverviewPlot::zoomIn() {
    zoomIn(zoomDay());
}

void OverviewPlot::zoomOut() {
    zoomOut(zoomDay());
}

void OverviewPlot::zoomIn(int day) {
    window_.zoomIn(day);
}

void OverviewPlot::zoomOut(int day) {
    window_.zoomOut(day);
}

void OverviewPlot::pan(int days) {
    window_.pan(days);
}

} // namespace dormivo
