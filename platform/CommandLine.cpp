#include "platform/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <string>
#include <sysexits.h>

namespace dormivo {

namespace {

constexpr const char* kProgram = "dormivo";

// A word after a single dash ("-platform", "-style=fusion") may be one of
// Qt's own options, which only QApplication can tell apart from a mistake.
bool mayHoldQtOptions(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg.size() > 2 && arg.startsWith(QLatin1Char('-')) && arg.at(1) != QLatin1Char('-'))
            return true;
    }
    return false;
}

// The usage line names the program, not the path it was started by; before
// the application object exists a bare one lends the parser that name.
QString helpTextOf(const QCommandLineParser& parser) {
    if (QCoreApplication::instance())
        return parser.helpText();
    int argc = 1;
    std::string name = kProgram;
    char* argv[] = {name.data(), nullptr};
    const QCoreApplication named(argc, argv);
    return parser.helpText();
}

} // namespace

CommandLineAnswer answerCommandLine(const QStringList& arguments, CommandLineStage stage) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the anti-snoring pillow's data live, records it and analyses the "
                       "recorded nights."));
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("A recording (.gnf) to open on the analysis screen; its Back leads to the "
                       "monitoring page."),
        QStringLiteral("[file]"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(arguments);
    const QStringList files = parsed ? parser.positionalArguments() : QStringList();
    const bool understood = parsed && files.size() <= 1 && !files.contains(QString());
    const bool helpAll = parsed && parser.isSet(QStringLiteral("help-all"));
    if (stage == CommandLineStage::BeforeQt &&
        (helpAll || (!understood && mayHoldQtOptions(arguments))))
        return {};
    if (!understood) {
        const QString reason = !parsed ? parser.errorText()
                               : files.size() > 1
                                   ? QStringLiteral("unexpected argument '%1'").arg(files.at(1))
                                   : QStringLiteral("an empty file name");
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram,
                     reason.toLocal8Bit().constData(), kProgram);
        return {.exit = EX_USAGE};
    }
    if (helpAll)
        parser.process(*QCoreApplication::instance()); // lists Qt's options too, then exits
    if (parser.isSet(help)) {
        std::fputs(helpTextOf(parser).toLocal8Bit().constData(), stdout);
        return {.exit = 0};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", kProgram, kVersion);
        return {.exit = 0};
    }
    if (files.isEmpty())
        return {};
    return {.recording = QFileInfo(files.constFirst()).absoluteFilePath()};
}

} // namespace dormivo
