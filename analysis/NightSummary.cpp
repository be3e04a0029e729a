#include "analysis/NightSummary.h"

#include <algorithm>
#include <string_view>

namespace dormivo {

NightSummary summarizeNight(std::size_t index, const singlenight& night, NightFigures figures,
                            const ParsedNight* parsed) {
    NightSummary summary{index, night, std::move(figures), {}, parsed};
    summary.texts = totalsTexts(summary.figures.totals);
    return summary;
}

std::string labelDateText(const std::string& nightLabel) {
    // The label is "[YYYY-MM-DD hh:mm:ss]"; a shorter one gives what it has.
    const std::string_view text = nightLabel;
    return std::string(text.substr(std::min<std::size_t>(1, text.size()), 10));
}

} // namespace dormivo
