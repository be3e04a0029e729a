#pragma once

#include "layout/ChartRect.h"

#include <optional>

namespace dormivo {

// A value axis from 0 to `top` in steps of `step`.
struct ValueAxis {
    double top = 1;
    double step = 1;
};

// An axis for values up to `largest` with at most `mostSteps` steps of 1, 2
// or 5 times a power of ten; at least `least` high.
ValueAxis niceAxis(double largest, int mostSteps, double least);

// Where days and values land on the plot: each day of firstDay .. lastDay
// an equal slice across, the minutes (left axis) and the percent or
// minutes per hour (right axis, 0 to 100) upward from the bottom.
class OverviewScale {
public:
    OverviewScale(ChartRect plot, int firstDay, int lastDay, ValueAxis minutes);

    const ChartRect& plot() const { return plot_; }
    const ValueAxis& minutes() const { return minutes_; }
    int firstDay() const { return firstDay_; }
    int lastDay() const { return lastDay_; }
    double pixelsPerDay() const { return pixelsPerDay_; }
    // The left edge of a day's slice (a day past the last gives the right edge).
    double x(double day) const;
    // The day whose slice holds x, none outside the plot.
    std::optional<int> dayAt(int x) const;
    double yMinutes(double minutes) const;
    double yHundred(double value) const;

private:
    ChartRect plot_;
    int firstDay_;
    int lastDay_;
    ValueAxis minutes_;
    double pixelsPerDay_;
};

} // namespace dormivo
