/*
 * Places the ticks of a date axis. The first entry of kSpacings, which runs from finest to
 * coarsest, whose approximate span in pixels reaches leastSpacing is chosen, and the coarsest
 * entry is used when none does. Every day in the range is then tested by onTick, and the days that
 * fall on a whole unit counted from fixed points are kept.
 */
#include "analysis/overview/DateTicks.h"

#include "analysis/PeriodStatistics.h"

namespace dormivo {

namespace {

struct Spacing {
    TickUnit unit;
    int step;
    double days; // about how far apart its ticks stand
};

constexpr Spacing kSpacings[] = {
    {TickUnit::Day, 1, 1},        {TickUnit::Day, 2, 2},        {TickUnit::Week, 1, 7},
    {TickUnit::Week, 2, 14},      {TickUnit::Month, 1, 30.4},   {TickUnit::Month, 3, 91.3},
    {TickUnit::Month, 6, 182.6},  {TickUnit::Year, 1, 365.25},  {TickUnit::Year, 2, 730.5},
    {TickUnit::Year, 5, 1826.25}, {TickUnit::Year, 10, 3652.5}, {TickUnit::Year, 100, 36525},
};

// The remainder is made non-negative, so days before day 0 follow the same pattern: floorMod(-3,
// 7) is 4, while -3 % 7 is -3.
int floorMod(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

bool onTick(int day, TickUnit unit, int step, int firstWeekday) {
    switch (unit) {
    case TickUnit::Day:
        return floorMod(day, step) == 0;
    case TickUnit::Week:
        // Weeks counted from the week of day 0.
        return weekdayOf(day) == firstWeekday && floorMod(day / 7, step) == 0;
    case TickUnit::Month: {
        const CivilDate date = CivilDate::fromDayNumber(day);
        // The month test counts from January: a step of 3 ticks months 1, 4, 7 and 10, because
        // month - 1 is then 0, 3, 6 or 9.
        return date.day == 1 && (date.month - 1) % step == 0;
    }
    case TickUnit::Year: {
        const CivilDate date = CivilDate::fromDayNumber(day);
        return date.day == 1 && date.month == 1 && floorMod(date.year, step) == 0;
    }
    }
    return false;
}

} // namespace

int weekdayOf(int day) {
    // 1970-01-01 was a Thursday.
    return floorMod(day + 3, 7) + 1;
}

DateTicks dateTicks(int firstDay, int lastDay, double pixelsPerDay, int leastSpacing,
                    int firstWeekday) {
    const Spacing* chosen = &kSpacings[std::size(kSpacings) - 1];
    for (const Spacing& spacing : kSpacings) {
        // With 3 pixels per day and 40 as the least spacing: Day 1 gives 3, Day 2 gives 6, Week 1
        // gives 21 and Week 2 gives 42, so ticks fall every two weeks.
        if (spacing.days * pixelsPerDay >= leastSpacing) {
            chosen = &spacing;
            break;
        }
    }
    DateTicks ticks{chosen->unit, chosen->step, {}};
    // Every day in the range is tested, so the work grows with the length of the range.
    for (int day = firstDay; day <= lastDay; ++day) {
        if (onTick(day, chosen->unit, chosen->step, firstWeekday))
            ticks.days.push_back(day);
    }
    return ticks;
}

} // namespace dormivo
