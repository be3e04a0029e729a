#pragma once

namespace dormivo {

// The days a chart of many nights shows: a stretch of whole days within its
// bounds (the period chosen), narrowed by zooming in around a day, widened
// by zooming out, moved by panning. It never reaches beyond its bounds and
// never shows fewer days than its least span (or the bounds, when fewer).
class DayWindow {
public:
    // How much one step of zooming narrows or widens the window.
    static constexpr int kZoomFactor = 2;

    // New bounds: the window shows all of them.
    void setBounds(int firstDay, int lastDay, int fewestDays);
    // The bounds moved (more nights came): a window that showed all still
    // does; another keeps its days as far as the bounds let it.
    void moveBounds(int firstDay, int lastDay);

    int first() const { return first_; }
    int last() const { return last_; }
    int days() const { return last_ - first_ + 1; }
    int boundsFirst() const { return boundsFirst_; }
    int boundsLast() const { return boundsLast_; }
    bool whole() const { return first_ == boundsFirst_ && last_ == boundsLast_; }
    bool canZoomIn() const;
    bool canZoomOut() const { return !whole(); }

    // Zooming keeps `day` where it stands across the window.
    void zoomIn(int day);
    void zoomOut(int day);
    // Positive: later days come into view.
    void pan(int days);
    // Moves the window the least that shows first .. last (as much of them
    // as fits, from `first`).
    void reveal(int first, int last);

private:
    void place(int first, int days);

    int boundsFirst_ = 0;
    int boundsLast_ = 0;
    int fewest_ = 1;
    int first_ = 0;
    int last_ = 0;
};

} // namespace dormivo
