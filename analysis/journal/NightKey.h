#pragma once

#include "analysis/NightList.h"

#include <compare>
#include <cstddef>
#include <string>
#include <vector>

namespace dormivo {

// A night as its recording's journal knows it: by its label, and by which of
// the nights of that label it is (0 for the first), so that two recordings
// started in the same second keep entries of their own.
struct NightKey {
    std::string label; // as the file holds it (Latin-1)
    int occurrence = 0;

    auto operator<=>(const NightKey&) const = default;
};

// The key of the night at `index` of a recording's night list.
NightKey nightKey(const std::vector<singlenight>& nights, std::size_t index);

} // namespace dormivo
