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
    void cancel() { worker_.cancel(); }

private:
    template <typename Call> void post(Call call);

    QObject& owner_;
    OverviewListener listener_;
    std::atomic<int> run_{0};
    OverviewWorker worker_; // last: its thread ends first
};

} // namespace dormivo
