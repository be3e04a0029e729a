/*
 * Reads a recording's nights and reports them through an OverviewListener. computeOverview builds
 * an OverviewNight per night for listener.night and passes percents on to listener.progress. It
 * leaves by finish on every path, so listener.finished, when set, hears the outcome once.
 * OverviewWorker runs it on a thread of its own, sharing only the cancelled_ flag with it.
 */
#include "analysis/overview/OverviewWorker.h"

#include "analysis/NightSummary.h"

namespace dormivo {

namespace {

OverviewNight overviewNight(std::size_t index, const singlenight& night,
                            const NightFigures& figures) {
    OverviewNight o;
    o.index = index;
    o.label = night.nightLabel;
    o.date = labelDateText(night.nightLabel);
    o.day = nightDate(night.nightLabel);
    o.figures = figures;
    o.shown = shownFigures(figures.totals);
    o.texts = totalsTexts(figures.totals);
    return o;
}

} // namespace

OverviewOutcome computeOverview(const std::string& path, const std::atomic<bool>& cancelled,
                                const OverviewListener& listener,
                                const IndexOptions& indexOptions) {
    std::size_t nights = 0;
    const auto finish = [&](OverviewOutcome outcome) {
        if (listener.finished)
            listener.finished(outcome, nights);
        return outcome;
    };
    RecordingIndex index(indexOptions);
    std::atomic<int> percent{-1};
    // percent starts at -1, so the first value, even 0, is passed on; after that a repeated
    // percent is dropped.
    const FiguresReading reading{&cancelled, [&](int now) {
                                     if (now != percent.exchange(now) && listener.progress)
                                         listener.progress(now);
                                 }};
    // A failed open after a cancel counts as Cancelled, not as unreadable.
    if (!index.open(path, reading))
        return finish(cancelled ? OverviewOutcome::Cancelled : OverviewOutcome::CannotRead);
    const bool ok = index.allFigures(
        [&](std::size_t position, const NightFigures& figures) {
            // The count handed to finished: the nights seen up to this one.
            nights = position + 1;
            if (listener.night)
                listener.night(overviewNight(position, index.nights()[position], figures));
            return !cancelled;
        },
        reading);
    if (cancelled)
        return finish(OverviewOutcome::Cancelled);
    if (ok)
        reading.progress(100);
    return finish(ok ? OverviewOutcome::Done : OverviewOutcome::CannotRead);
}

OverviewWorker::OverviewWorker(OverviewListener listener, IndexOptions indexOptions)
    : listener_(std::move(listener)), indexOptions_(std::move(indexOptions)) {}

OverviewWorker::~OverviewWorker() {
    cancel();
    wait();
}

void OverviewWorker::start(const std::string& path) {
    // The old run must end before cancelled_ is cleared, or it would run on; assigning to a
    // joinable std::thread would also terminate the program.
    cancel();
    wait();
    cancelled_ = false;
    thread_ =
        std::thread([this, path] { computeOverview(path, cancelled_, listener_, indexOptions_); });
}

void OverviewWorker::cancel() {
    cancelled_ = true;
}

void OverviewWorker::wait() {
    if (thread_.joinable())
        thread_.join();
}

} // namespace dormivo
