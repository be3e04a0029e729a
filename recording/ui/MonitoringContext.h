#pragma once

#include "link/DeviceLinkWorker.h"
#include "recording/ScheduleValues.h"
#include "ui/AppBrushes.h"

#include <QString>

#include <functional>

namespace dormivo {

class Clock;
class OperationLog;
class PageMessages;
class RecordingFile;
class Sleeper;
class StringTable;
struct LinkShared;

// What the monitoring page borrows from the application for one visit.
struct MonitoringContext {
    const Clock& clock;
    const StringTable& strings;
    const AppBrushes& brushes;
    OperationLog& log;
    QString logPath; // opened again on every entry
    RecordingFile& recordFile;
    // The values the page shares with its link worker; they outlive the visit.
    LinkShared& link;
    LinkWorkerFactory makeLinkWorker = makeDeviceLinkWorker;
    // The action-picture thread's 100 ms waits; none: real time.
    Sleeper* animationSleeper = nullptr;
    // The page's own short waits (the pause before it ends); none: real time.
    std::function<void(int milliseconds)> pause = {};
    // Message boxes; none: real ones.
    PageMessages* messages = nullptr;
};

} // namespace dormivo
