/*
 * Turns the report tool's command line into a ReportOptions value and holds its usage text.
 * parseReportOptions walks the arguments once. It takes one positional FILE and options written
 * either as "--name value" or "--name=value", and parses each value through the small number, size
 * and ending helpers. A later repeat of an option overwrites the earlier one. Only after every
 * argument is read does checkCombination refuse options that do not go together, so their order on
 * the line never matters. Any failure returns nothing, with one message in error.
 */
#include "tools/report/ReportOptions.h"

#include "analysis/NightBuckets.h"

#include <charconv>
#include <string_view>

namespace dormivo {

const char* const kReportUsage =
    "Usage: dormivo-report [OPTION]... FILE\n"
    "  or:  dormivo-report --events [--night N] [--format F] FILE\n"
    "  or:  dormivo-report --stats [--from DATE] [--to DATE] [--format F] FILE\n"
    "  or:  dormivo-report --chart OUT.png|OUT.svg [OPTION]... FILE\n"
    "  or:  dormivo-report --page OUT.pdf [--paper a4|letter] [OPTION]... FILE\n"
    "Reports the nights of a pillow recording (FILE, or - for standard input) as\n"
    "text, JSON or CSV, lists a night's events, sums the nights up over periods,\n"
    "or draws a night's chart or its printed page.\n"
    "\n"
    "Options:\n"
    "  --list             one row per night (index, label, byte offset), nights not read\n"
    "  --night N          only the night N (0-based, in file order; -1 or last is the\n"
    "                     last night, -2 the one before); a picture or the events\n"
    "                     show the last night unless told\n"
    "  --range START:END  bucket indexes in place of the night's default range\n"
    "  --detail           with --format json: range entries and the bucket series\n"
    "  --events           the snoring episodes, pillow actions and link gaps of the\n"
    "                     night\n"
    "  --stats            the statistics of the last night, the last 7, 30, 90 and\n"
    "                     365 days and all nights (durations in seconds in JSON and\n"
    "                     CSV), and of the nights with and without each tag of the\n"
    "                     recording's journal (FILE.journal)\n"
    "  --from DATE        with --stats: a chosen range of dates (YYYY-MM-DD) as well,\n"
    "  --to DATE          from the first night's date or to the last night's unless\n"
    "                     both are given\n"
    "  --format F         text (default), json or csv\n"
    "  --no-cache         read the whole file, without the night index kept in\n"
    "                     $XDG_CACHE_HOME/dormivo (~/.cache/dormivo)\n"
    "  --chart OUT        the night's chart as the analysis screen shows it, as PNG\n"
    "                     or SVG (by the name's ending)\n"
    "  --size WxH         with --chart: the chart's size in pixels (default 1270x560)\n"
    "  --whole            with --chart: the whole night, with the range's markers\n"
    "  --page OUT.pdf     the page Print prints for the night, as PDF\n"
    "  --screen WxH       with --page: the screen it is printed from (default 1366x768)\n"
    "  --paper P          with --page: a4 (default) or letter\n"
    "  --help             print this text and exit\n"
    "  --version          print the program's version and exit\n";

namespace {

// True only when the whole text is one number of Int. from_chars takes no leading '+' or space, so
// " +3" fails. "12x" fails because ptr stops short of the end, and a value too big for Int fails
// with result_out_of_range.
template <typename Int> bool parseNumber(std::string_view text, Int& value) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// A bucket index in [0, kMaxBuckets), the same check for both ends of --range.
bool parseBucket(std::string_view text, int& bucket) {
    return parseNumber(text, bucket) && bucket >= 0 && bucket < kMaxBuckets;
}

// Inclusive pixel bounds for --size and --screen, repeated in their error messages.
constexpr int kSmallestPicture = 100;
constexpr int kLargestPicture = 8192;
constexpr int kSmallestScreen = 640;
constexpr int kLargestScreen = 16384;

// Splits at the first 'x', so "1270x560" gives 1270 by 560, while "12x34x5" fails because "34x5"
// is not a number. Both sides must lie within [smallest, largest].
bool parseSize(std::string_view text, PictureSize& size, int smallest, int largest) {
    const auto x = text.find('x');
    return x != std::string_view::npos && parseNumber(text.substr(0, x), size.width) &&
           parseNumber(text.substr(x + 1), size.height) && size.width >= smallest &&
           size.height >= smallest && size.width <= largest && size.height <= largest;
}

// Compares the tail with ASCII A to Z lowered, so "OUT.PNG" ends with ".png"; ending must itself
// be lowercase to ever match.
bool endsWith(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size())
        return false;
    const std::string_view tail = text.substr(text.size() - ending.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        const char c = tail[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != ending[i])
            return false;
    }
    return true;
}

// Options that only make sense together.
bool checkCombination(const ReportOptions& options, std::string& error) {
    // The tests run in this order and the first broken rule sets the message. rangeStart and night
    // mark --range and --night as given, since parsing sets them only then.
    if (!options.chartPath.empty() && !options.pagePath.empty()) {
        error = "--chart and --page are drawn one at a time";
        return false;
    }
    // Tests formatGiven rather than format, so an explicit "--format text" is refused with a
    // picture while the default text is not.
    if (options.picture() && (options.list || options.detail || options.formatGiven)) {
        error = "--chart and --page draw one night; --list, --detail and --format do not go "
                "with them";
        return false;
    }
    // --range is tested through rangeStart; --night is allowed with --events.
    if (options.events &&
        (options.list || options.detail || options.rangeStart || options.picture())) {
        error = "--events lists a whole night; --list, --detail, --range, --chart and --page do "
                "not go with it";
        return false;
    }
    if (options.stats && (options.list || options.detail || options.rangeStart || options.night ||
                          options.events || options.picture())) {
        error = "--stats sums up every night; --list, --night, --range, --detail, --events, "
                "--chart and --page do not go with it";
        return false;
    }
    if (!options.stats && (options.from || options.to)) {
        error = "--from and --to go with --stats";
        return false;
    }
    // Tested only when both dates are given; a single one is widened against the nights' dates
    // when the period is chosen.
    if (options.from && options.to && *options.from > *options.to) {
        error = "--from is after --to";
        return false;
    }
    if (options.chartPath.empty() && (options.chartSize || options.whole)) {
        error = "--size and --whole go with --chart";
        return false;
    }
    if (options.pagePath.empty() && (options.screen || options.paper)) {
        error = "--screen and --paper go with --page";
        return false;
    }
    return true;
}

} // namespace

std::optional<ReportOptions> parseReportOptions(const std::vector<std::string>& args,
                                                std::string& error) {
    ReportOptions options;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Positional: any argument after "--", an empty one, one not starting with '-', or "-"
        // itself for standard input. A second one is an error.
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (!options.file.empty()) {
                error = "more than one FILE given";
                return std::nullopt;
            }
            options.file = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> value;
        // Splits at the first '=', so "--chart=a=b.png" has the value "a=b.png". "--list=" has an
        // empty but present value and is refused below as taking none.
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const bool takesValue = name == "--night" || name == "--range" || name == "--format" ||
                                name == "--chart" || name == "--size" || name == "--page" ||
                                name == "--screen" || name == "--paper" || name == "--from" ||
                                name == "--to";
        if (takesValue && !value) {
            if (i + 1 >= args.size()) {
                error = std::string(name) + " needs a value";
                return std::nullopt;
            }
            // The next argument is taken whatever it starts with, so "--night -2" reads -2 rather
            // than an option. A value-taking option at the very end is an error.
            value = args[++i];
        } else if (!takesValue && value) {
            error = std::string(name) + " takes no value";
            return std::nullopt;
        }
        if (name == "--list") {
            options.list = true;
        } else if (name == "--no-cache") {
            options.noCache = true;
        } else if (name == "--events") {
            options.events = true;
        } else if (name == "--stats") {
            options.stats = true;
        } else if (name == "--from" || name == "--to") {
            // --from and --to share this branch; a value that CivilDate::parse rejects fails the
            // parse, and the conditional picks which field receives the date.
            const auto date = CivilDate::parse(std::string(*value));
            if (!date) {
                error = std::string(name) + " needs a date, YYYY-MM-DD";
                return std::nullopt;
            }
            (name == "--from" ? options.from : options.to) = date;
        } else if (name == "--detail") {
            options.detail = true;
        } else if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "--night") {
            long long night = 0;
            // "last" is the same as -1. Any other value, negative ones included, must parse as a
            // whole long long, with no check here against the number of nights.
            if (*value == "last") {
                night = -1;
            } else if (!parseNumber(*value, night)) {
                error = "--night needs a night number (0, 1, ..., or -1 or last for the last "
                        "night)";
                return std::nullopt;
            }
            options.night = night;
        } else if (name == "--range") {
            // "10:20" gives start 10 and end 20. Each side is checked alone, so a start after the
            // end is not refused here; rangeStart and rangeEnd are always set together.
            const auto colon = value->find(':');
            int start = 0;
            int end = 0;
            if (colon == std::string_view::npos || !parseBucket(value->substr(0, colon), start) ||
                !parseBucket(value->substr(colon + 1), end)) {
                error = "--range needs START:END, two bucket indexes from 0 to 1199";
                return std::nullopt;
            }
            options.rangeStart = start;
            options.rangeEnd = end;
        } else if (name == "--chart") {
            options.chartPath = *value;
            // chartPath is stored before the ending is checked, but on an unknown ending the whole
            // parse fails, so that value is never returned.
            if (endsWith(*value, ".png")) {
                options.chartFormat = ChartFormat::Png;
            } else if (endsWith(*value, ".svg")) {
                options.chartFormat = ChartFormat::Svg;
            } else {
                error = "--chart writes a .png or an .svg file";
                return std::nullopt;
            }
        } else if (name == "--size") {
            PictureSize size;
            if (!parseSize(*value, size, kSmallestPicture, kLargestPicture)) {
                error = "--size needs WxH, each from 100 to 8192 pixels";
                return std::nullopt;
            }
            options.chartSize = size;
        } else if (name == "--page") {
            // Only emptiness is checked, as with "--page=" or an empty next argument; the name
            // needs no .pdf ending.
            if (value->empty()) {
                error = "--page needs the name of the PDF to write";
                return std::nullopt;
            }
            options.pagePath = *value;
        } else if (name == "--screen") {
            PictureSize screen;
            if (!parseSize(*value, screen, kSmallestScreen, kLargestScreen)) {
                error = "--screen needs WxH, each from 640 to 16384 pixels";
                return std::nullopt;
            }
            options.screen = screen;
        } else if (name == "--paper") {
            if (*value == "a4") {
                options.paper = Paper::A4;
            } else if (*value == "letter") {
                options.paper = Paper::Letter;
            } else {
                error = "--paper is a4 or letter";
                return std::nullopt;
            }
        } else if (name == "--whole") {
            options.whole = true;
        } else if (name == "--format") {
            // Set for any --format, the default text included, for checkCombination.
            options.formatGiven = true;
            if (*value == "text")
                options.format = ReportFormat::Text;
            else if (*value == "json")
                options.format = ReportFormat::Json;
            else if (*value == "csv")
                options.format = ReportFormat::Csv;
            else {
                error = "--format is text, json or csv";
                return std::nullopt;
            }
        } else {
            // Any other name, a misspelled one or "-x" alike, ends the parse; the message shows
            // the argument as given, "=value" included.
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        }
    }
    // --help or --version alone needs no FILE; otherwise a missing FILE fails before combinations
    // are checked.
    if (options.file.empty() && !options.help && !options.version) {
        error = "no FILE given";
        return std::nullopt;
    }
    if (!checkCombination(options, error))
        return std::nullopt;
    return options;
}

} // namespace dormivo
