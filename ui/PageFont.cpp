/*
 * Picks the pages' font: Verdana 8 when that family is really matched, otherwise the system
 * general font at 8 points.
 */
#include "ui/PageFont.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace dormivo {

QFont pageFont() {
    QFont verdana(QStringLiteral("Verdana"), 8);
    // QFontInfo names the family actually matched, so a substituted font fails this check.
    if (QFontInfo(verdana).family().compare(QStringLiteral("Verdana"), Qt::CaseInsensitive) == 0) {
        return verdana;
    }
    QFont sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    sans.setPointSize(8);
    return sans;
}

} // namespace dormivo
