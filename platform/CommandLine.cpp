#include "platform/CommandLine.h"

#include "platform/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

std::optional<int> answerCommandLine(const QStringList& arguments, CommandLineStage stage) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Shows the anti-snoring pillow's data live, records it and analyses the "
                       "recorded nights."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const bool parsed = parser.parse(arguments);
    const bool understood = parsed && parser.positionalArguments().isEmpty();
    const bool helpAll = parsed && parser.isSet(QStringLiteral("help-all"));
    if (stage == CommandLineStage::BeforeQt &&
        (helpAll || (!understood && mayHoldQtOptions(arguments))))
        return std::nullopt;
    if (!understood) {
        const QString reason = parsed ? QStringLiteral("unexpected argument '%1'")
                                            .arg(parser.positionalArguments().constFirst())
                                      : parser.errorText();
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram,
                     reason.toLocal8Bit().constData(), kProgram);
        return EX_USAGE;
    }
    if (helpAll)
        parser.process(*QCoreApplication::instance()); // lists Qt's options too, then exits
    if (parser.isSet(help)) {
        std::fputs(helpTextOf(parser).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", kProgram, kVersion);
        return 0;
    }
    return std::nullopt;
}

} // namespace dormivo
