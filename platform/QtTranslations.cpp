/*
 * Installs Qt's own qtbase translation for the locale, but only when the program's language
 * library for that locale is found. The translator moves into translator_ only once it is
 * installed; otherwise it is deleted on return.
 */
#include "platform/QtTranslations.h"

#include "platform/LanguageChoice.h"
#include "platform/StringTable.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace dormivo {

QtTranslations::QtTranslations(const QLocale& locale) {
    // Without the program's library the pages stay in English, so the dialogs stay in English too.
    if (StringTable::findLibrary(languageLibraryName(languageIdOf(locale))).isEmpty())
        return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    if (QCoreApplication::installTranslator(translator.get()))
        translator_ = std::move(translator);
}

// The translator takes itself out of the application when it goes.
QtTranslations::~QtTranslations() = default;

} // namespace dormivo
