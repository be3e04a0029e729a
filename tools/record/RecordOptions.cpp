/*
 * Turns the recorder's command-line words into RecordOptions, or into one error message. Small
 * helpers check fixed-width numbers, times of day, calendar dates and START-END windows. The main
 * loop walks the words once and takes the word after an option as its value. The checks that join
 * options run after the loop, once every word has been seen.
 */
#include "tools/record/RecordOptions.h"

#include "platform/LocalTime.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace dormivo::record {

namespace {

// Exactly `digits` decimal digits.
bool parseField(std::string_view text, std::size_t digits, int& value) {
    const char* end = text.data() + text.size();
    // The length is checked first, so '7' for a two-digit field is refused. from_chars must then
    // use up every character, so '0a' is refused too.
    return text.size() == digits && std::from_chars(text.data(), end, value).ptr == end;
}

// HH:MM or HH:MM:SS.
bool parseTime(std::string_view text, TimeOfDay& time) {
    time.second = 0;
    // Only lengths 5 and 8 with colons in the right places pass, such as '06:30' or '06:30:15';
    // '6:30' fails here.
    const bool shape = (text.size() == 5 || (text.size() == 8 && text[5] == ':')) && text[2] == ':';
    return shape && parseField(text.substr(0, 2), 2, time.hour) &&
           parseField(text.substr(3, 2), 2, time.minute) &&
           (text.size() == 5 || parseField(text.substr(6, 2), 2, time.second)) && time.hour < 24 &&
           time.minute < 60 && time.second < 60;
}

// YYYY-MM-DD, a day the calendar has.
bool parseDate(std::string_view text, CalendarDate& date) {
    return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
           parseField(text.substr(0, 4), 4, date.year) &&
           parseField(text.substr(5, 2), 2, date.month) &&
           parseField(text.substr(8, 2), 2, date.day) &&
           fromLocal({date.year, date.month, date.day, 12, 0, 0}).has_value();
}

bool parseWindow(std::string_view text, DailyWindow& window) {
    // Neither time holds a dash, so the first dash splits the two: '22:00-06:30' gives start 22:00
    // and end 06:30.
    const std::size_t dash = text.find('-');
    return dash != std::string_view::npos && parseTime(text.substr(0, dash), window.start) &&
           parseTime(text.substr(dash + 1), window.end);
}

} // namespace

bool parseRecordOptions(const std::vector<std::string>& args, RecordOptions& options,
                        std::string& error) {
    bool haveFile = false;
    std::optional<CalendarDate> from;
    std::optional<CalendarDate> to;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but stands last fails its own branch and falls through to
        // the unknown-argument error below.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--keep-going") {
            options.keepGoing = true;
        } else if (arg == "--remark" && hasValue) {
            options.remark = args[++i];
        } else if (arg == "--duration" && hasValue) {
            const std::string& text = args[++i];
            char* end = nullptr;
            // strtod takes forms such as '1e3' (1000 seconds). The check below refuses an empty
            // word, trailing text such as '10s', zero, negatives and NaN, since !(x > 0) holds for
            // NaN.
            const double seconds = std::strtod(text.c_str(), &end);
            if (text.empty() || *end != '\0' || !(seconds > 0)) {
                error = "--duration takes a positive number of seconds";
                return false;
            }
            options.durationSeconds = seconds;
        } else if (arg == "--schedule" && hasValue) {
            DailyWindow window;
            if (!parseWindow(args[++i], window)) {
                error = "--schedule takes START-END, each HH:MM or HH:MM:SS";
                return false;
            }
            options.schedule = window;
        } else if ((arg == "--from" || arg == "--to") && hasValue) {
            CalendarDate date;
            if (!parseDate(args[++i], date)) {
                error = arg + " takes a date YYYY-MM-DD";
                return false;
            }
            (arg == "--from" ? from : to) = date;
        } else if (arg.starts_with("--") || haveFile) {
            error = "unknown or incomplete argument: " + arg;
            return false;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    // An empty word sets haveFile but leaves the name empty, so it is caught here as no file.
    if (!haveFile || options.file.empty()) {
        error = "no recording file given";
        return false;
    }
    if ((from || to) && !options.schedule) {
        error = "--from and --to go with --schedule";
        return false;
    }
    if (options.schedule && options.durationSeconds) {
        error = "--duration and --schedule do not go together";
        return false;
    }
    // --from and --to are kept aside until here, so they attach to the schedule whatever their
    // order on the command line. A repeated option keeps its last value.
    if (options.schedule) {
        options.schedule->from = from;
        options.schedule->to = to;
    }
    return true;
}

} // namespace dormivo::record
