#pragma once

#include "analysis/NightList.h"

#include <string>

namespace dormivo {

enum class LastNightSearch {
    Found,
    NoNight,
    // The last marker follows another within 9 bytes ("TAMOSTARTAMOSTART"):
    // whether it counts depends on the markers before, so search from the
    // start instead.
    Undecided,
    ReadFailed,
};

// The file's last night, found by searching back from the end of the file:
// a picture of a year's recording reads its last night, not the whole year.
LastNightSearch findLastNight(const std::string& path, singlenight& out);

} // namespace dormivo
