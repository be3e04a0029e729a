#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dormivo::record {

struct RecordOptions {
    std::string remark;
    std::optional<double> durationSeconds;
    bool keepGoing = false;
    std::string file;
};

inline constexpr const char* kRecordUsage =
    "Usage: dormivo-record [OPTION]... FILE\n"
    "Records the anti-snoring pillow into FILE without a desktop, with the bytes the\n"
    "program writes, until SIGINT or SIGTERM, the end of the duration, or the loss\n"
    "of the link.\n"
    "\n"
    "Options:\n"
    "  --remark TEXT        the remark that opens FILE when it is new\n"
    "  --duration SECONDS   stop after this long, counted from the start of the\n"
    "                       recording\n"
    "  --keep-going         when the link is lost, wait for the pillow to come back\n"
    "                       and start a new block instead of ending\n"
    "  --help               print this text and exit\n"
    "  --version            print the program's version and exit\n";

// False with a message for arguments that make no sense.
bool parseRecordOptions(const std::vector<std::string>& args, RecordOptions& options,
                        std::string& error);

} // namespace dormivo::record
