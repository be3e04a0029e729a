/*
 * Tries each candidate port in turn and, when none opens, keeps the most telling refusal for the
 * status.
 */
#include "link/OpenDevicePort.h"

namespace dormivo {

namespace {

// Ranks refusals: denied permission first, then busy, then not serial or other, then a missing
// node.
int weight(OpenFailure failure) {
    switch (failure) {
    case OpenFailure::PermissionDenied:
        return 4;
    case OpenFailure::Busy:
        return 3;
    case OpenFailure::NotSerial:
    case OpenFailure::Other:
        return 2;
    case OpenFailure::Missing:
        return 1;
    case OpenFailure::None:
        break;
    }
    return 0;
}

} // namespace

PortSearch OpenDevicePort(std::unique_ptr<SerialPort>& portHandle, PortOpener& opener,
                          const std::vector<std::string>& candidates) {
    portHandle.reset();
    PortSearch search;
    for (const std::string& name : candidates) {
        PortOpenResult result = opener.open(name);
        if (result.port) {
            portHandle = std::move(result.port);
            return {true, OpenFailure::None, name};
        }
        // The first name is always taken, and a later one replaces it only when strictly heavier,
        // so the earliest of equal refusals stays. With no candidates the result is Missing with
        // an empty name.
        if (search.port.empty() || weight(result.failure) > weight(search.failure)) {
            search.failure = result.failure;
            search.port = name;
        }
    }
    return search;
}

} // namespace dormivo
