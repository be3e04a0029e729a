#pragma once

#include <cstdint>
#include <string>

namespace dormivo::bench {

// Lines of one generated night: ten hours at ten lines per second.
constexpr int kNightLines = 360000;

// How the generated nights are made: lines per night (with `varied` each
// night runs between 90 % and 100 % of it), the lines a recording writes in
// ten seconds, and how many nights (none: as many as the bytes asked for).
struct NightShape {
    int lines = kNightLines;
    int linesPerTenSeconds = 100;
    bool varied = false;
    int nights = 0;
};

// Writes a recording of whole nights, one a day from 2013-01-01 at 22:00:00,
// with a remark at the top, until the file holds at least targetBytes (or the
// shape's number of nights). False when the file cannot be written.
bool generateRecording(const std::string& path, std::int64_t targetBytes,
                       const NightShape& shape = {});

// The 1 GiB year of nights the benchmarks share: FOLDER/recording-1g.gnf,
// written once (the folder made when missing). Empty, with a message on
// stderr naming `program`, when it cannot be written.
std::string yearRecording(const std::string& folder, const char* program);

// Three years of a sleeper who records every night: 3 GB of 1620 nights of 9
// to 10 hours at two and a half lines a second, FOLDER/recording-3y.gnf,
// written once.
std::string threeYearsRecording(const std::string& folder, const char* program);

// One night of the same kind, FOLDER/recording-1n.gnf, written once.
std::string oneNightRecording(const std::string& folder, const char* program);

} // namespace dormivo::bench
