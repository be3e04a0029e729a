#pragma once

#include <optional>
#include <string>
#include <vector>

namespace dormivo::record {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// --schedule START-END with --from and --to: a recording from START to END
// every day from the first day to the last, END on the next day when it is
// earlier than START.
struct DailyWindow {
    TimeOfDay start;
    TimeOfDay end;
    std::optional<CalendarDate> from = {};
    std::optional<CalendarDate> to = {};
};

struct RecordOptions {
    std::string remark;
    std::optional<double> durationSeconds;
    bool keepGoing = false;
    std::string file;
    std::optional<DailyWindow> schedule = {};
};

inline constexpr const char* kRecordUsage =
    "Usage: dormivo-record [OPTION]... FILE\n"
    "  or:  dormivo-record --schedule START-END [OPTION]... FILE\n"
    "Records the anti-snoring pillow into FILE without a desktop, with the bytes the\n"
    "program writes: at once until SIGINT or SIGTERM, the end of the duration or the\n"
    "loss of the link; or on a daily schedule, as the monitoring page's schedule\n"
    "records, noting each start and stop in ~/UserData/ToolOperation.log.\n"
    "\n"
    "Options:\n"
    "  --remark TEXT         the remark that opens FILE when it is new\n"
    "  --duration SECONDS    stop after this long, counted from the start of the\n"
    "                        recording\n"
    "  --keep-going          when the link is lost, wait for the pillow to come back\n"
    "                        and go on instead of ending\n"
    "  --schedule START-END  record every day from START to END, each HH:MM or\n"
    "                        HH:MM:SS (an END earlier than START falls on the\n"
    "                        next day): wait for START, record until END, wait for\n"
    "                        the next day; SIGINT or SIGTERM end it\n"
    "  --from YYYY-MM-DD     the schedule's first day (default today)\n"
    "  --to YYYY-MM-DD       the last day a recording starts (default: no last day)\n"
    "  --help                print this text and exit\n"
    "  --version             print the program's version and exit\n";

// False with a message for arguments that make no sense.
bool parseRecordOptions(const std::vector<std::string>& args, RecordOptions& options,
                        std::string& error);

} // namespace dormivo::record
