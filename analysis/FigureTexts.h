#pragma once

#include "platform/TextIds.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace dormivo {

// A text of the string table in UTF-8: the windows load it in the language
// shown, the command line in English.
using TextLoader = std::function<std::string(TextId text)>;

// A text with its "%1", "%2", ... filled in, each once, as QString::arg
// would; what fills them is not looked at again.
std::string fillText(const std::string& pattern, std::initializer_list<std::string> values);

// How the figures of many nights read on screen and paper. Durations are
// rounded to the minute ("7:32", "0:00", "1134:05"); without a figure each
// reads as the page's "NA".
std::string hoursMinutesText(std::int64_t seconds);
// Minutes per hour to a tenth, with the unit of the loader's language.
std::string perHourText(std::optional<double> minutesPerHour, const TextLoader& text);
// Whole percent, as the page shows the effectiveness ("62%").
std::string percentText(std::optional<double> percent);

} // namespace dormivo
