/*
 * Turns the seconds left until a countdown target into days, hours, minutes and seconds, and
 * formats them for the countdown window.
 */
#include "recording/control/CountdownTime.h"

namespace dormivo {

RemainingTime remainingTime(std::int64_t target, std::int64_t now, CountdownMode mode) {
    constexpr std::int64_t day = 86400;
    std::int64_t r = target - now;
    // Division truncates toward zero. Passed by 100 s: r = -100, r/day = 0, so r becomes 86300,
    // shown as 23:58:20. Passed by 90000 s: r/day = -1, so two days are added and r is 82800.
    if (target < now)
        r += (1 - r / day) * day;
    RemainingTime t;
    t.days = mode == CountdownMode::Recording ? 0 : r / day;
    t.hours = static_cast<int>(r / 3600 - (r / day) * 24);
    t.minutes = static_cast<int>(r / 60 - (r / 3600) * 60);
    t.seconds = static_cast<int>(r - (r / 60) * 60);
    return t;
}

QString countdownText(const RemainingTime& remaining) {
    return QStringLiteral("%1 Days  %2:%3:%4")
        .arg(remaining.days)
        .arg(remaining.hours, 2, 10, QLatin1Char('0'))
        .arg(remaining.minutes, 2, 10, QLatin1Char('0'))
        .arg(remaining.seconds, 2, 10, QLatin1Char('0'));
}

} // namespace dormivo
