#pragma once

#include "analysis/NightList.h"

#include <cstdint>
#include <vector>

namespace dormivo {

// Below this a stretch of a file is not worth a search of its own.
constexpr std::int64_t kLeastSearchStretch = std::int64_t{32} << 20;

// Lists the nights of the bytes from `from` to the end of an open file `size`
// bytes long, exactly as a search for the night markers that starts at `from`
// finds them. The file is shared among up to `threads` searches that run at
// once, each reading a stretch of at least `leastStretch` bytes. False when
// reading failed.
bool scanNightsOfFile(int fd, std::int64_t from, std::int64_t size, unsigned threads,
                      std::vector<singlenight>& nights,
                      std::int64_t leastStretch = kLeastSearchStretch);

// True when the bytes at the night's marker in an open file are still its
// marker and label.
bool nightHeaderStands(int fd, const singlenight& night);

} // namespace dormivo
