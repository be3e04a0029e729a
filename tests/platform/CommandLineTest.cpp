/*
 * Checks answerCommandLine against a table of argument lists. Each answer gives an exit code to
 * leave with, or none, and the recording path it takes, or an empty string.
 */
#include "platform/CommandLine.h"

#include <QDir>

#include <gtest/gtest.h>

#include <sysexits.h>

namespace dormivo {
namespace {

// A relative name is made absolute against the current directory, and "--" lets a name start with
// "-". Two files, an empty argument or an unknown option end with EX_USAGE, and --version ends
// with 0 even when a file is given. At BeforeQt no recording is taken yet.
TEST(CommandLine, TakesOneRecordingAndRefusesWhatItDoesNotTake) {
    struct Case {
        QStringList arguments;
        CommandLineStage stage;
        std::optional<int> exit;
        QString recording;
    };
    const QString here = QDir::currentPath();
    const Case cases[] = {
        {{}, CommandLineStage::AfterQt, std::nullopt, QString()},
        {{"night.gnf"}, CommandLineStage::AfterQt, std::nullopt, here + "/night.gnf"},
        {{"/data/a b.gnf"}, CommandLineStage::AfterQt, std::nullopt, "/data/a b.gnf"},
        {{"--", "-night.gnf"}, CommandLineStage::AfterQt, std::nullopt, here + "/-night.gnf"},
        {{"a.gnf", "b.gnf"}, CommandLineStage::AfterQt, EX_USAGE, QString()},
        {{""}, CommandLineStage::AfterQt, EX_USAGE, QString()},
        {{"--no-such-option", "a.gnf"}, CommandLineStage::AfterQt, EX_USAGE, QString()},
        {{"--version", "a.gnf"}, CommandLineStage::AfterQt, 0, QString()},
        // Qt's own options are left to QApplication, which takes them out.
        {{"-platform", "offscreen", "a.gnf"}, CommandLineStage::BeforeQt, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        const QString line = c.arguments.join(QLatin1Char(' '));
        // "dormivo" is prepended as the program name, so each case's arguments begin after it, as
        // argv does.
        const CommandLineAnswer answer =
            answerCommandLine(QStringList{QStringLiteral("dormivo")} + c.arguments, c.stage);
        EXPECT_EQ(answer.exit, c.exit) << line.toStdString();
        EXPECT_EQ(answer.recording, c.recording) << line.toStdString();
    }
}

} // namespace
} // namespace dormivo
