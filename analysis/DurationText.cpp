/*
 * Formats signed seconds as h:mm, rounded to the nearest minute.
 */
#include "analysis/DurationText.h"

#include <cstdio>
#include <cstdlib>

namespace dormivo {

std::string hoursMinutesText(std::int64_t seconds) {
    // Rounds the magnitude and prefixes the sign once: -90 s becomes 2 minutes, "-0:02".
    const std::int64_t minutes = (std::llabs(seconds) + 30) / 60;
    char text[32];
    std::snprintf(text, sizeof text, "%s%lld:%02lld", seconds < 0 ? "-" : "",
                  static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
    return text;
}

} // namespace dormivo
