/*
 * Fills SimOptions from the command-line arguments. The arguments are read left to right, and each
 * option that takes a value consumes the next argument. A repeated option overrides the earlier
 * one. An option whose value is missing at the end, any unknown word, and --help and --version all
 * end in the "unknown or incomplete" error.
 */
#include "tools/sim/SimOptions.h"

#include <cstdlib>

namespace dormivo::sim {

namespace {

bool parseNumber(const std::string& text, double lo, double hi, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The empty check is needed because strtod on "" returns 0 with `end` at the terminator, which
    // would otherwise pass as zero.
    return !text.empty() && *end == '\0' && value >= lo && value <= hi;
}

} // namespace

bool parseSimOptions(const std::vector<std::string>& args, SimOptions& options,
                     std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        double number = 0;
        if (arg == "--noise") {
            options.noise = true;
        } else if (arg == "--link" && hasValue) {
            options.linkPath = args[++i];
        } else if (arg == "--hz" && hasValue) {
            if (!parseNumber(args[++i], 0.1, 1000, options.hz)) {
                error = "--hz takes a rate from 0.1 to 1000";
                return false;
            }
        } else if (arg == "--seed" && hasValue) {
            // The seed goes through strtod, so a fraction is accepted and cut off: "3.7" gives
            // seed 3.
            if (!parseNumber(args[++i], 0, 4294967295.0, number)) {
                error = "--seed takes a whole number";
                return false;
            }
            options.seed = static_cast<unsigned>(number);
        } else if (arg == "--scenario" && hasValue) {
            options.scenario = args[++i];
            // Only silent-after and unplug-after take a second value. quiet, night and a file path
            // take none.
            if (options.scenario == "silent-after" || options.scenario == "unplug-after") {
                if (i + 1 >= args.size() ||
                    !parseNumber(args[++i], 0, 1e9, options.scenarioSeconds)) {
                    error = options.scenario + " takes a number of seconds";
                    return false;
                }
            }
        } else {
            error = "unknown or incomplete argument: " + arg;
            return false;
        }
    }
    return true;
}

} // namespace dormivo::sim
