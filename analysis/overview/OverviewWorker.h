#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightFigures.h"
#include "analysis/NightTotals.h"
#include "analysis/PeriodStatistics.h"
#include "analysis/RecordingIndex.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace dormivo {

// One night of the overview: its figures as the analysis page shows them
// after the night is chosen (the head-on-pillow range), kept apart from the
// night's buckets so that a year of nights costs a few kilobytes.
struct OverviewNight {
    std::size_t index = 0;
    std::string label;            // as the file holds it (Latin-1)
    std::string date;             // the label's date as written
    std::optional<CivilDate> day; // none when the label names no day of the calendar
    NightFigures figures;
    // The figures as the page shows them, as numbers and as texts.
    ShownFigures shown;
    TotalsTexts texts;

    bool hasFigures() const { return figures.hasFigures(); }
};

enum class OverviewOutcome { Done, Cancelled, CannotRead };

// What a run of the overview tells as it goes; every call comes from the
// thread that reads the file.
struct OverviewListener {
    std::function<void(const OverviewNight&)> night;
    // Percent of the nights worked out, each step once.
    std::function<void(int percent)> progress;
    std::function<void(OverviewOutcome outcome, std::size_t nights)> finished;
};

// Hands on every night's figures of a recording in file order: at once
// those the night index holds, the others as soon as they are worked out, on
// all processors. Stops soon after `cancelled` is set. A path that is not a
// regular file (a folder, a FIFO, a device) cannot be read.
OverviewOutcome computeOverview(const std::string& path, const std::atomic<bool>& cancelled,
                                const OverviewListener& listener,
                                const IndexOptions& indexOptions = {});

// Runs computeOverview on a thread of its own, one run at a time; start and
// wait are for the thread that owns the worker.
class OverviewWorker {
public:
    explicit OverviewWorker(OverviewListener listener, IndexOptions indexOptions = {});
    // Cancels a run that is still going and waits for it.
    ~OverviewWorker();
    OverviewWorker(const OverviewWorker&) = delete;
    OverviewWorker& operator=(const OverviewWorker&) = delete;

    // Cancels the run before, if any, and starts reading `path`.
    void start(const std::string& path);
    // Safe from any thread, the listener's calls included.
    void cancel();
    // Returns when the run has finished; its `finished` has been called.
    // Never from the listener's calls, which come from the run itself.
    void wait();

private:
    OverviewListener listener_;
    IndexOptions indexOptions_;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

} // namespace dormivo
