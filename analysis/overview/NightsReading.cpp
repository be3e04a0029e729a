/*
 * Hands each of the worker's calls (a night, progress, the end of a run) over to the owner's
 * thread, where it reaches the listener given for that thread. Each posted call carries the number
 * of the run the worker was doing when it was posted. It is dropped on arrival if run_ has moved
 * on since, through a cancel or a newer start.
 */
#include "analysis/overview/NightsReading.h"

#include <QFile>
#include <QMetaObject>
#include <QObject>

namespace dormivo {

// The worker's listener only posts; the owner's listener is called from the queued calls alone.
// The night is captured by value, so each queued call holds its own copy.
NightsReading::NightsReading(QObject& owner, OverviewListener onOwnersThread,
                             IndexOptions indexOptions)
    : owner_(owner), listener_(std::move(onOwnersThread)),
      worker_(OverviewListener{.night =
                                   [this](const OverviewNight& night) {
                                       post([this, night] {
                                           if (listener_.night)
                                               listener_.night(night);
                                       });
                                   },
                               .progress =
                                   [this](int percent) {
                                       post([this, percent] {
                                           if (listener_.progress)
                                               listener_.progress(percent);
                                       });
                                   },
                               .finished =
                                   [this](OverviewOutcome outcome, std::size_t nights) {
                                       post([this, outcome, nights] {
                                           if (listener_.finished)
                                               listener_.finished(outcome, nights);
                                       });
                                   }},
              std::move(indexOptions)) {}

// Cancelling first keeps the wait short. Waiting keeps the worker from calling post, which reads
// owner_ and workerRun_, once the members begin to go.
NightsReading::~NightsReading() {
    worker_.cancel();
    worker_.wait();
}

template <typename Call> void NightsReading::post(Call call) {
    QMetaObject::invokeMethod(
        &owner_,
        [this, call = std::move(call), run = workerRun_.load()] {
            if (run == run_)
                call();
        },
        Qt::QueuedConnection);
}

void NightsReading::cancel() {
    // No wait: moving run_ alone silences the worker's calls, since workerRun_ stays behind.
    worker_.cancel();
    ++run_;
}

void NightsReading::start(const QString& path) {
    worker_.cancel();
    // The old run must have ended before workerRun_ changes, or its last calls would be posted
    // under the new number.
    worker_.wait();
    workerRun_ = ++run_;
    worker_.start(QFile::encodeName(path).toStdString());
}

} // namespace dormivo
