#pragma once

#include "link/SerialPort.h"

#include <memory>
#include <string>
#include <vector>

namespace dormivo {

struct PortSearch {
    bool opened = false;
    // When none opened: the telling reason (a refused or busy port says more
    // than the many names with no device behind them) and that port's name.
    // When one opened: None and its name.
    OpenFailure failure = OpenFailure::Missing;
    std::string port;
    explicit operator bool() const { return opened; }
};

// Closes the port held first, then tries the candidates in order; the first
// that opens is kept in portHandle. Not opened (and no port) when none opens.
PortSearch OpenDevicePort(std::unique_ptr<SerialPort>& portHandle, PortOpener& opener,
                          const std::vector<std::string>& candidates);

} // namespace dormivo
