#pragma once

#include <vector>

namespace dormivo {

// What the ticks of a date axis stand on: days, weeks (on the first day of
// the week), months (on their first day) or years (on 1 January).
enum class TickUnit { Day, Week, Month, Year };

struct DateTicks {
    TickUnit unit = TickUnit::Day;
    int step = 1;          // every step-th unit
    std::vector<int> days; // day numbers of CivilDate, ascending
};

// The ticks of the days firstDay .. lastDay, each day `pixelsPerDay` wide:
// the finest unit and step whose ticks stand at least `leastSpacing` pixels
// apart. They sit on whole units counted from fixed points (not from the
// first day shown), so they stay put while the days are panned.
DateTicks dateTicks(int firstDay, int lastDay, double pixelsPerDay, int leastSpacing,
                    int firstWeekday);

// The weekday of a day number: 1 Monday .. 7 Sunday.
int weekdayOf(int day);

} // namespace dormivo
