#pragma once

#include "analysis/NightBuckets.h"
#include "charts/FooterTexts.h"

namespace dormivo {

// What the analysis page asks of the night chart beside it.
class NightChartView {
public:
    virtual ~NightChartView() = default;

    // The chart keeps its own copy of the night and the range.
    virtual void setChartSeries(const NightBuckets& night, int rangeStart, int rangeEnd) = 0;
    virtual void setFooterTexts(const FooterTexts& texts) = 0;
    // Lays the night out over the view's width (fullWidth) or the chosen range
    // over it, scrolls to the range when it was just changed, and repaints.
    virtual void showNight(bool fullWidth, bool scrollToRange) = 0;
    // The view's standard print command: print dialog, then one page.
    virtual void printNight() = 0;
};

} // namespace dormivo
