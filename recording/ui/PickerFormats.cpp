#include "recording/ui/PickerFormats.h"

namespace dormivo {

QString pickerDateFormat(const QLocale& locale) {
    return locale.dateFormat(QLocale::ShortFormat);
}

QString pickerTimeFormat(const QLocale& locale) {
    QString format = locale.timeFormat(QLocale::ShortFormat);
    if (format.contains(QLatin1Char('s'))) {
        return format;
    }
    const qsizetype minutes = format.indexOf(QLatin1Char('m'));
    if (minutes < 0) {
        return format;
    }
    qsizetype end = minutes;
    while (end < format.size() && format.at(end) == QLatin1Char('m')) {
        ++end;
    }
    // The seconds follow the minutes with the separator that precedes the
    // minutes ("HH:mm" gives "HH:mm:ss", "H.mm" gives "H.mm.ss").
    const QString separator = minutes > 0 && !format.at(minutes - 1).isLetter()
                                  ? QString(format.at(minutes - 1))
                                  : QStringLiteral(":");
    format.insert(end, separator + QStringLiteral("ss"));
    return format;
}

} // namespace dormivo
