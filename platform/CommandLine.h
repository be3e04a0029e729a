#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace dormivo {

// Where the program's command line is judged: before the application object
// exists (no display, no lock, no window), and again after QApplication has
// taken out Qt's own options (-platform, -style, ...), which only it knows.
enum class CommandLineStage { BeforeQt, AfterQt };

struct CommandLineAnswer {
    // The exit code when the program ends here: --help and --version answer
    // at once, anything it does not take is a usage error (exit 64, with a
    // hint to --help). Nothing when the program goes on.
    std::optional<int> exit = {};
    // The one recording named (a file manager's "open with"), as an absolute
    // path; empty when none was.
    QString recording = {};
};

CommandLineAnswer answerCommandLine(const QStringList& arguments, CommandLineStage stage);

} // namespace dormivo
