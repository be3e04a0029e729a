#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace dormivo {

// Called on the calling thread for each night read, in the order asked;
// returning false stops the reading.
using OnParsedNight = std::function<bool(std::size_t index, const ParsedNight& parsed)>;

// The number of nights read at once: every processor's.
unsigned nightReadingThreads();

// Reads the nights at the positions `wanted` of `nights` (the list of the
// recording at `path`) on `threads` threads at once, each with its own view of
// the file, and hands them to `onNight` one after the other in the order of
// `wanted`. A few nights wait read ahead of the one handed on, so memory
// stays bounded however many are read. Stops soon after `cancelled` is set.
// False when the file could not be opened or a night could not be read; the
// nights before it have been handed on.
bool readNightsInParallel(const std::string& path, const std::vector<singlenight>& nights,
                          const std::vector<std::size_t>& wanted, unsigned threads,
                          const OnParsedNight& onNight,
                          const std::atomic<bool>* cancelled = nullptr);

} // namespace dormivo
