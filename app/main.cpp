/*
 * Starts the application. It first answers any command line that needs no Qt, then picks a Qt
 * platform before QApplication exists, sets the names Qt uses for the application and its desktop
 * entry, and answers the rest of the command line. It then runs CDormivoApp around the event loop,
 * and ExitInstance runs whether startup fails or the loop ends.
 */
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
    // Some arguments are answered before any Qt object exists; an exit value ends the program
    // right here.
    if (const auto early = dormivo::answerCommandLine(argumentsOf(argc, argv),
                                                      dormivo::CommandLineStage::BeforeQt);
        early.exit)
        return *early.exit;
    if (const auto platform =
            dormivo::platformForTopmostWindows(dormivo::SessionDisplay::current()))
        qputenv("QT_QPA_PLATFORM", *platform);
    QApplication qtApp(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Dormivo"));
    QApplication::setApplicationName(QStringLiteral("Dormivo"));
    QApplication::setApplicationVersion(QString::fromLatin1(dormivo::kVersion));
    QApplication::setDesktopFileName(QString::fromLatin1(dormivo::kDesktopId));
    const auto command =
        dormivo::answerCommandLine(QApplication::arguments(), dormivo::CommandLineStage::AfterQt);
    if (command.exit)
        return *command.exit;
    // Kept alive until main returns, for the whole run of the event loop.
    const dormivo::QtTranslations qtTexts(QLocale::system());

    dormivo::SettingsStore settings;
    dormivo::CDormivoApp app(
        dormivo::SystemClock::instance(), settings,
        {.makeAnalysisWindow = dormivo::makeMainFrame, .recordingToOpen = command.recording});
    // A failed start still calls ExitInstance, and its value becomes the exit code.
    if (!app.InitInstance())
        return app.ExitInstance();
    const int loop = QApplication::exec();
    // The loop's code is returned; ExitInstance's value is ignored on this path.
    app.ExitInstance();
    return loop;
}
