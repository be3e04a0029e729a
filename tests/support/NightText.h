#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "platform/LocalTime.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The reading of a recording held whole in memory, as tests and the fuzz
// target compare it with the program's streaming reader.
namespace dormivo {

// The nights of a recording held in memory.
std::vector<singlenight> listNightsInText(std::string_view fileText);

// Parses a night's text held in memory (header line first) into `out`.
void ParseNight(std::string_view nightText, const LocalDateTime& nightDate, ParsedNight& out);

// The text of the night at `index` of a recording held in memory: from its
// marker to the start of the line that holds the next marker, or to the end
// for the last night. Nights are chosen by position, so two nights with the
// same label stay apart.
std::optional<std::string_view>
ExtractNight(std::string_view fileText, const std::vector<singlenight>& nights, std::size_t index);

// Reads the night at `index` of a recording held in memory into `out`.
NightStatus readNightFromText(std::string_view fileText, const std::vector<singlenight>& nights,
                              std::size_t index, ParsedNight& out);

} // namespace dormivo
