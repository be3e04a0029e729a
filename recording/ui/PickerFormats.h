#pragma once

#include <QLocale>
#include <QString>

namespace dormivo {

// The schedule pickers show dates and times as the user's region writes them.
// The date is the region's short date. The time is its short time with the
// seconds added where the region leaves them out: a start time is set to the
// second.
QString pickerDateFormat(const QLocale& locale);
QString pickerTimeFormat(const QLocale& locale);

} // namespace dormivo
