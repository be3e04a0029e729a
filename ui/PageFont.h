#pragma once

#include <QFont>

namespace dormivo {

// The font of the program's pages: Verdana 8 where it is installed, otherwise
// the system's sans-serif font at 8 points. The chart derives its fonts from
// it even when no page has been shown (pictures drawn from the command line).
QFont pageFont();

} // namespace dormivo
