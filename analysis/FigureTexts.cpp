/*
 * Builds the texts that show figures. It fills numbered placeholders, rounds durations to the
 * minute, and formats per-hour rates and whole percentages; a missing figure gives kNoFigure.
 */
#include "analysis/FigureTexts.h"

#include "analysis/NightTotals.h"

#include <cstdio>

namespace dormivo {

std::string fillText(const std::string& pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // n is only used after next has been checked to be a digit. With "%2 of %1" and {"a", "b"}
        // the result is "b of a". "%3" with two values is copied as written.
        const auto n = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string hoursMinutesText(std::int64_t seconds) {
    // Rounds half a minute up: 89 s gives 119 / 60 = 1, "0:01".
    const std::int64_t minutes = (seconds + 30) / 60;
    char out[32];
    std::snprintf(out, sizeof out, "%lld:%02lld", static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return out;
}

std::string perHourText(std::optional<double> minutesPerHour, const TextLoader& text) {
    if (!minutesPerHour)
        return std::string(kNoFigure);
    char number[32];
    // One decimal, placed into %1 of the loader's per-hour text.
    std::snprintf(number, sizeof number, "%.1f", *minutesPerHour);
    return fillText(text(text::kPerHour), {number});
}

std::string percentText(std::optional<double> percent) {
    if (!percent)
        return std::string(kNoFigure);
    char out[32];
    // Rounded to a whole number: 61.6 reads "62%".
    std::snprintf(out, sizeof out, "%.0f%%", *percent);
    return out;
}

} // namespace dormivo
