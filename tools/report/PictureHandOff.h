#pragma once

namespace dormivo {

// Runs dormivo-report-pictures, found beside this program or where an
// installation puts it, with the same arguments in place of this process.
// Returns only when it cannot be run, with the exit code.
int handOverPicture(char** argv);

} // namespace dormivo
