/*
 * Turns a seconds count, through toLocal, into quoted local text for failure messages: the year,
 * the English three-letter month, then the day and the clock time, each zero-padded to two digits.
 */
#include "recording/control/FailureTimeText.h"

#include "platform/LocalTime.h"

#include <cstdio>

namespace dormivo {

QString failureTimeText(std::int64_t seconds) {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalDateTime t = toLocal(seconds);
    char text[48];
    std::snprintf(text, sizeof text, "'%d-%s-%02d %02d:%02d:%02d'", t.year, months[t.month - 1],
                  t.day, t.hour, t.minute, t.second);
    return QString::fromLatin1(text);
}

} // namespace dormivo
