/*
 * Holds the simulator's settings with their defaults, the help text, and the parser that fills the
 * settings from the arguments. The parser reports an unusable argument through `error` and returns
 * false.
 */
#pragma once

#include <string>
#include <vector>

namespace dormivo::sim {

// The defaults match the help text: 20 frames per second, the night scenario and seed 2013.
struct SimOptions {
    std::string linkPath;
    double hz = 20;
    // Any value other than the four names is treated as the path of a scenario file.
    std::string scenario = "night"; // quiet, night, silent-after, unplug-after or a file
    double scenarioSeconds = 0;     // for silent-after and unplug-after
    bool noise = false;
    unsigned seed = 2013;
};

// parseSimOptions rejects --help and --version as unknown, so they are handled before it is
// called.
inline constexpr const char* kSimUsage =
    "Usage: dormivo-sim [OPTION]...\n"
    "Streams the frames of a simulated anti-snoring pillow on a pseudo-terminal, as\n"
    "the pillow's USB serial port does. Quitting (SIGINT, SIGTERM) unplugs it.\n"
    "\n"
    "Options:\n"
    "  --link PATH        make the pseudo-terminal reachable under PATH\n"
    "  --scenario NAME    what the pillow sends: quiet, night (the default),\n"
    "                     silent-after SECONDS, unplug-after SECONDS, or a FILE of\n"
    "                     lines SECONDS LEVEL MASK ACTION, SECONDS silent or\n"
    "                     SECONDS unplug\n"
    "  --hz RATE          frames per second, 0.1 to 1000 (default 20)\n"
    "  --noise            mix garbage, broken and split frames into the stream\n"
    "  --seed N           the seed of the night scenario and the noise (default 2013)\n"
    "  --help             print this text and exit\n"
    "  --version          print the program's version and exit\n";

// False with a message for arguments that make no sense.
bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options, std::string& error);

} // namespace dormivo::sim
