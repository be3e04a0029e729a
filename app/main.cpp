#include "app/CDormivoApp.h"
#include "app/MainFrameFactory.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/DisplayPlatform.h"
#include "platform/QtTranslations.h"
#include "platform/SettingsStore.h"
#include "platform/Version.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    if (const auto exit = dormivo::answerCommandLine(argumentsOf(argc, argv),
                                                     dormivo::CommandLineStage::BeforeQt))
        return *exit;
    if (const auto platform =
            dormivo::platformForTopmostWindows(dormivo::SessionDisplay::current()))
        qputenv("QT_QPA_PLATFORM", *platform);
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Dormivo"));
    QApplication::setApplicationName(QStringLiteral("Dormivo"));
    QApplication::setApplicationVersion(QString::fromLatin1(dormivo::kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(dormivo::kDesktopId));
    if (const auto exit = dormivo::answerCommandLine(QApplication::arguments(),
                                                     dormivo::CommandLineStage::AfterQt))
        return *exit;
    const dormivo::QtTranslations qtTexts(QLocale::system());

    dormivo::SettingsStore settings;
    dormivo::CDormivoApp app(dormivo::SystemClock::instance(), settings,
                             {.makeAnalysisWindow = dormivo::makeMainFrame});
    if (!app.InitInstance())
        return app.ExitInstance();
    const int loop = QApplication::exec();
    app.ExitInstance();
    return loop;
}
