#include "platform/QtTranslations.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace dormivo;

// Qt's dialogs follow the language library the locale finds next to the
// tests; a locale whose library does not ship keeps them in English like the
// page, even though Qt itself could speak it.
TEST(QtTranslations, DialogsSpeakTheLanguageOfTheLanguageLibrary) {
    struct Case {
        const char* locale;
        bool installed;
        const char* cancel;
    };
    const Case cases[] = {
        {"de_DE", true, "Abbrechen"}, {"de_AT", true, "Abbrechen"}, {"zh_CN", true, "取消"},
        {"fr_FR", false, "Cancel"},   {"en_GB", false, "Cancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QtTranslations qtTexts{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(qtTexts.installed(), c.installed);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(c.cancel));
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel")
        << "the last translator left with its object";
}
