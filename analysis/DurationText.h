#pragma once

#include <cstdint>
#include <string>

namespace dormivo {

// A duration as the figures of many nights show it on screen and paper:
// "h:mm", to the nearest minute.
std::string hoursMinutesText(std::int64_t seconds);

} // namespace dormivo
