#pragma once

#include <QStringList>

#include <optional>

namespace dormivo {

// Where the program's command line is judged: before the application object
// exists (no display, no lock, no window), and again after QApplication has
// taken out Qt's own options (-platform, -style, ...), which only it knows.
enum class CommandLineStage { BeforeQt, AfterQt };

// Dormivo has no options of its own: --help and --version answer at once,
// anything else is a usage error (exit 64, with a hint to --help). Returns the
// exit code when the program ends here; nothing when it goes on.
std::optional<int> answerCommandLine(const QStringList& arguments, CommandLineStage stage);

} // namespace dormivo
