#pragma once

#include "analysis/overview/OverviewWorker.h"

#include <QString>

#include <atomic>

class QObject;

namespace dormivo {

// Reads every night's figures of a recording in the overview's worker thread
// for a window: each of the worker's calls is handed on to the thread of
// `owner` and made there, and the calls of a run that a newer run replaced
// are dropped on the way.
class NightsReading {
public:
    NightsReading(QObject& owner, OverviewListener onOwnersThread, IndexOptions indexOptions);
    // Cancels a run that is still going and waits for it.
    ~NightsReading();
    NightsReading(const NightsReading&) = delete;
    NightsReading& operator=(const NightsReading&) = delete;

    // Cancels the run before, if any, and starts reading `path`.
    void start(const QString& path);
    // Stops the run: the worker stops soon, and none of its calls is made
    // after this one, so the window can show the cancel at once.
    void cancel();

private:
    template <typename Call> void post(Call call);

    QObject& owner_;
    OverviewListener listener_;
    // The run whose calls the window takes, and the run the worker does: a
    // cancel moves the first on, a start both.
    std::atomic<int> run_{0};
    std::atomic<int> workerRun_{0};
    OverviewWorker worker_; // last: its thread ends first
};

} // namespace dormivo
