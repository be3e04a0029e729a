#pragma once

#include "recording/ScheduleValues.h"

#include <QFont>
#include <QString>

namespace dormivo {

// What the application gives the monitoring page for one visit.
struct PageVisitInput {
    QString currentRecordingPath;
    ScheduleValues schedule;
};

// What one visit of the monitoring page hands back to the application.
struct PageVisitResult {
    bool dataAnalysis = false; // left by "Data Analysis", not closed
    // The path the page made current (a recording started, a file accepted);
    // taken back however the page was left, since it is stored at exit.
    QString currentRecordingPath;
    QFont pageLogFont;
    // Taken back only after "Data Analysis".
    QString recordingFileName;
    ScheduleValues schedule;
};

} // namespace dormivo
