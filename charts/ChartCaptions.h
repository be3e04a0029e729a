#pragma once

#include <QString>

namespace dormivo {

class StringTable;

// The captions of the printed page: the three band titles (two words each)
// and the footer's captions. The screen shows none of them.
struct ChartCaptions {
    QString snoring;
    QString level;
    QString head;
    QString position;
    QString pillow;
    QString action;
    QString nightSelection;
    QString startTime;
    QString endTime;
    QString totalActualSnoringTime;
    QString totalPillowActionTime;
    QString effectiveness;
};

ChartCaptions loadChartCaptions(const StringTable& strings);

} // namespace dormivo
