#pragma once

#include "analysis/NightFigures.h"
#include "analysis/NightList.h"
#include "analysis/NightScan.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace dormivo {

// A night found in a file, with its figures.
struct SweptNight {
    singlenight night;
    NightFigures figures;
};

// How far a sweep has read: bytes done of all. Called from the threads that
// read, each step of a percent once.
using OnSweepProgress = std::function<void(int percent)>;

// Lists the nights of a whole file and works out each night's figures in one
// reading of it: each of up to `threads` readers takes a stretch of at least
// `leastStretch` bytes and reads the nights that begin in it, the last of
// them on past the stretch's end to the next marker. The nights are those a
// search from the start finds; should a stretch have begun inside a marker's
// label (markers 10 bytes apart), the file is read again by one reader.
// False when reading failed or `cancelled` was set.
bool sweepNightsOfFile(int fd, std::int64_t size, unsigned threads, std::vector<SweptNight>& nights,
                       const std::atomic<bool>* cancelled = nullptr,
                       const OnSweepProgress& progress = {},
                       std::int64_t leastStretch = kLeastSearchStretch);

} // namespace dormivo
