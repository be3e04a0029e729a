#pragma once

#include <string>

namespace dormivo {

// The group that owns the device node `port` (symbolic links followed), the
// one a refused user has to join: its name, its number when the system has
// no name for it, and "dialout", Debian's group for serial ports, when the
// node cannot be examined.
std::string portGroupName(const std::string& port);

} // namespace dormivo
