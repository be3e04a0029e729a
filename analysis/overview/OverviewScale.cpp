/*
 * Maps days and values to pixels in the plot rectangle and pixels back to days, and picks round
 * steps for a value axis.
 */
#include "analysis/overview/OverviewScale.h"

#include <algorithm>
#include <cmath>

namespace dormivo {

// Rounds the step up to 1, 2, 5 or 10 times a power of ten. For largest 437, 5 steps and least 60,
// rough is 87.4 and the step is 100, so the top becomes 500. The 1e-9 keeps an exact 400 at 400.
ValueAxis niceAxis(double largest, int mostSteps, double least) {
    const double top = std::max(largest, least);
    const double rough = top / std::max(1, mostSteps);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power * 10;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            step = factor * power;
            break;
        }
    }
    return {std::ceil(top / step - 1e-9) * step, step};
}

OverviewScale::OverviewScale(ChartRect plot, int firstDay, int lastDay, ValueAxis minutes)
    : plot_(plot), firstDay_(firstDay), lastDay_(std::max(firstDay, lastDay)), minutes_(minutes),
      pixelsPerDay_(static_cast<double>(plot.width()) / (lastDay_ - firstDay_ + 1)) {}

double OverviewScale::x(double day) const {
    return plot_.left + (day - firstDay_) * pixelsPerDay_;
}

std::optional<int> OverviewScale::dayAt(int x) const {
    if (x < plot_.left || x >= plot_.right)
        return std::nullopt;
    const int day = firstDay_ + static_cast<int>(std::floor((x - plot_.left) / pixelsPerDay_));
    // Keeps rounding at the right edge from giving a day past the last.
    return std::min(day, lastDay_);
}

double OverviewScale::yMinutes(double minutes) const {
    return plot_.bottom - minutes / minutes_.top * plot_.height();
}

double OverviewScale::yHundred(double value) const {
    return plot_.bottom - value / 100.0 * plot_.height();
}

} // namespace dormivo
