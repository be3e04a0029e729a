#pragma once

#include <string>
#include <vector>

namespace dormivo::bench {

// One run of a program: wall time, user and system time, peak memory.
struct Run {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKiB = 0;
    bool ok = false;
};

using Command = std::vector<std::string>;

// Runs a program with its output going to a scratch file (not /dev/null,
// where grep stops at the first match).
Run runProgram(const Command& command, const std::string& outputPath);

// Median wall and cpu time and highest peak memory of each command over
// `runs` warm runs. The commands take turns, so a change in the machine's load
// falls on a program and its reference alike. `before`, when given, runs
// before every run of every command (and is not timed).
std::vector<Run> measure(const std::vector<Command>& commands, const std::string& outputPath,
                         int runs, void (*before)() = nullptr);

double median(std::vector<double> values);

// "met" or "MISSED".
const char* verdict(bool met);

} // namespace dormivo::bench
