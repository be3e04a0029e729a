#pragma once

#include <QLocale>

#include <memory>

class QTranslator;

namespace dormivo {

// Qt's own texts (the buttons and labels of the file, print and message
// dialogs) in the language of the program's language library, so a page and
// its dialogs speak one language. When no library serves the locale the
// program speaks its built-in English, and so do the dialogs. Installed into
// the running application while this object lives.
class QtTranslations {
public:
    explicit QtTranslations(const QLocale& locale);
    ~QtTranslations();
    QtTranslations(const QtTranslations&) = delete;
    QtTranslations& operator=(const QtTranslations&) = delete;

    bool installed() const { return translator_ != nullptr; }

private:
    std::unique_ptr<QTranslator> translator_;
};

} // namespace dormivo
