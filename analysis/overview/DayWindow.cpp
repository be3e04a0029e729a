/*
 * Keeps first_ and last_ inside the bounds. Every change goes through place, which first clamps
 * the length to at least the smaller of fewest_ and the bounds' span and at most that span, then
 * clamps the start so that the window ends within the bounds.
 */
#include "analysis/overview/DayWindow.h"

#include <algorithm>

namespace dormivo {

void DayWindow::setBounds(int firstDay, int lastDay, int fewestDays) {
    boundsFirst_ = firstDay;
    boundsLast_ = std::max(firstDay, lastDay);
    fewest_ = std::max(1, fewestDays);
    first_ = boundsFirst_;
    last_ = boundsLast_;
}

void DayWindow::moveBounds(int firstDay, int lastDay) {
    const bool wasWhole = whole();
    const int days = this->days();
    boundsFirst_ = firstDay;
    boundsLast_ = std::max(firstDay, lastDay);
    // A window that showed everything keeps showing everything as the bounds grow.
    if (wasWhole)
        place(boundsFirst_, boundsLast_ - boundsFirst_ + 1);
    else
        place(first_, days);
}

bool DayWindow::canZoomIn() const {
    return days() > std::min(fewest_, boundsLast_ - boundsFirst_ + 1);
}

void DayWindow::place(int first, int days) {
    const int boundsDays = boundsLast_ - boundsFirst_ + 1;
    // With bounds 100..109 (10 days) and fewest_ 14, the length is clamped to 10.
    days = std::clamp(days, std::min(fewest_, boundsDays), boundsDays);
    first_ = std::clamp(first, boundsFirst_, boundsLast_ - days + 1);
    last_ = first_ + days - 1;
}

void DayWindow::zoomIn(int day) {
    const int days = this->days() / kZoomFactor;
    // Window 40..79 zoomed in at day 60 becomes 20 days starting at 60 - 20 / 2 = 50, that is
    // 50..69, and day 60 stays at the middle as before; the integer division rounds toward the
    // earlier edge.
    place(day - (day - first_) / kZoomFactor, days);
}

void DayWindow::zoomOut(int day) {
    const int days = this->days() * kZoomFactor;
    place(day - (day - first_) * kZoomFactor, days);
}

void DayWindow::pan(int days) {
    place(first_ + days, this->days());
}

void DayWindow::reveal(int first, int last) {
    // A range that starts before the window, or is longer than it, is shown from its first day;
    // one that only runs past the end is lined up with the window's last day.
    if (first < first_ || last - first + 1 > days())
        place(first, days());
    else if (last > last_)
        place(last - days() + 1, days());
}

} // namespace dormivo
