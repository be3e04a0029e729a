/*
 * Writes synthetic sleep recordings for the benchmarks and reuses them across runs.
 * generateRecording works one night at a time. Each night gets a TAMOSTART header whose date moves
 * on one calendar day, then a NightWriter turns each line index into a clock time and draws the
 * snore level, sensor mask and action from one Random that all nights share, so the same arguments
 * always give the same bytes. Text collects in one string and goes to the file in chunks of at
 * least kFlushAt bytes. sharedRecording sits under the three named recordings and rewrites a file
 * only when it is missing or smaller than asked.
 */
#include "bench/analysis/RecordingGenerator.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace dormivo::bench {

namespace {

// 1 MiB; the buffer can pass this by one line before it is written.
constexpr std::size_t kFlushAt = std::size_t{1} << 20;

// A small fixed generator, so every run writes the same file.
class Random {
public:
    // A 32-bit xorshift step; from a nonzero state it never reaches zero, so the sequence cannot
    // stall.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    // Fixed seed; generateRecording makes a fresh Random on each call, so equal arguments write
    // identical files.
    std::uint32_t state_ = 2463534242u;
};

// Gregorian rule: 2016 and 2000 are leap years, 2100 is not.
bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m is 1-based (1..12); February 2016 gives 29.
int daysIn(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : days[m - 1];
}

// Needs v in 0..99; 7 gives "07".
void twoDigits(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

// A night of snoring spells, pillow actions and sleeper movement, so the
// reader meets every kind of line it meets in real recordings.
class NightWriter {
public:
    explicit NightWriter(Random& random) : random_(random) {}

    void write(std::string& out, int line, int secondOfDay) {
        if (line % 600 == 0)
            nextMinute();
        // Wraps past midnight: 22:00 plus 10 hours is second 115200, which becomes 28800, or
        // 08:00:00.
        const int s = secondOfDay % 86400;
        out += '[';
        twoDigits(out, s / 3600);
        out += ':';
        twoDigits(out, s / 60 % 60);
        out += ':';
        twoDigits(out, s % 60);
        out += "]:[";
        // The draw happens only while snoring_ is set (short-circuit), so the order of draws, and
        // the file, depend on it.
        const bool snoring = snoring_ && random_.next() % 4 != 0;
        out += static_cast<char>('0' + (snoring ? 1 + random_.next() % 5 : 0));
        out += "][";
        char mask[8];
        // Lowercase hex without padding; mask_ stays below 0x1000, so at most three digits and the
        // NUL fit in 8 bytes.
        std::snprintf(mask, sizeof mask, "%x", mask_);
        out += mask;
        out += "][";
        out += static_cast<char>('0' + action_);
        out += "]\r\n";
    }

private:
    // One draw settles the spell: snoring in one case of five, and an action only during a snoring
    // spell.
    void nextMinute() {
        const std::uint32_t r = random_.next();
        snoring_ = r % 5 == 0;
        action_ = snoring_ && r % 3 == 0 ? 1 + r % 3 : 0;
        // The check for 97 comes second, so when both divisors match, the mask ends up zero.
        if (r % 7 == 0)
            mask_ = random_.next() % 0x1000;
        if (r % 97 == 0)
            mask_ = 0;
    }

    // Shared with later nights, so each night continues the sequence instead of repeating it.
    Random& random_;
    bool snoring_ = false;
    int action_ = 0;
    // Each night starts from this mask, because a new NightWriter is built for every night.
    unsigned mask_ = 0x1f0;
};

} // namespace

bool generateRecording(const std::string& path, std::int64_t targetBytes, const NightShape& shape) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    Random random;
    std::string out = "Remarks:generated for the analysis benchmark\r\n";
    std::int64_t written = 0;
    int year = 2013;
    int month = 1;
    int day = 1;
    bool ok = true;
    int nights = 0;
    // With a night count, the byte target is ignored. Otherwise the bytes written plus the bytes
    // still buffered are checked only between nights, so the file ends on a whole night and can
    // pass targetBytes by up to one night.
    const auto more = [&] {
        return shape.nights > 0 ? nights < shape.nights
                                : written + static_cast<std::int64_t>(out.size()) < targetBytes;
    };
    for (; ok && more(); ++nights) {
        char header[64];
        std::snprintf(header, sizeof header, "TAMOSTART:[%4d-%02d-%02d 22:00:00][1][1]\r\n", year,
                      month, day);
        out += header;
        NightWriter night(random);
        // For 89000 lines this gives 80100 to 89000 lines, which is 8.9 to 9.9 hours at 2.5 lines
        // a second.
        const int lines =
            shape.varied ? shape.lines - static_cast<int>(random.next() % (shape.lines / 10 + 1))
                         : shape.lines;
        for (int line = 0; line < lines; ++line) {
            night.write(out, line, 22 * 3600 + line * 10 / shape.linesPerTenSeconds);
            if (out.size() >= kFlushAt) {
                // After a failed write, the short-circuit skips further writes and the outer loop
                // stops after this night.
                ok = ok && std::fwrite(out.data(), 1, out.size(), file) == out.size();
                written += static_cast<std::int64_t>(out.size());
                out.clear();
            }
        }
        if (++day > daysIn(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // fclose runs before ok is tested, so the file is closed even after a failed write, and a
    // failed close also returns false.
    ok = ok && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && ok;
}

namespace {

// The recording FOLDER/NAME of at least `bytes`, written when it is missing
// or shorter.
std::string sharedRecording(const std::string& folder, const char* name, std::int64_t bytes,
                            const NightShape& shape, const char* program) {
    // The error_code overloads throw nothing; a folder that cannot be made shows up when
    // generateRecording fails to open the file.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / name).string();
    // A missing file sets error, and the size returned on error is the largest uintmax_t, which
    // would pass the size test, so error must be checked as well.
    if (std::filesystem::file_size(path, error) >= static_cast<std::uintmax_t>(bytes) && !error)
        return path;
    std::printf("writing %s ...\n", path.c_str());
    std::fflush(stdout);
    if (!generateRecording(path, bytes, shape)) {
        std::fprintf(stderr, "%s: cannot write %s\n", program, path.c_str());
        return {};
    }
    return path;
}

// Nights of 9 to 10 hours at 2.5 lines a second.
constexpr NightShape kEveryNight{.lines = 89000, .linesPerTenSeconds = 25, .varied = true};

} // namespace

std::string yearRecording(const std::string& folder, const char* program) {
    // The default shape has no night count, so the 1 GiB byte target decides the length.
    return sharedRecording(folder, "recording-1g.gnf", std::int64_t{1} << 30, {}, program);
}

std::string threeYearsRecording(const std::string& folder, const char* program) {
    NightShape shape = kEveryNight;
    // The night count decides the length; the 3 GB figure only decides whether an existing file is
    // reused.
    shape.nights = 1620;
    return sharedRecording(folder, "recording-3y.gnf", std::int64_t{3} * 1000 * 1000 * 1000, shape,
                           program);
}

std::string oneNightRecording(const std::string& folder, const char* program) {
    NightShape shape = kEveryNight;
    shape.nights = 1;
    // A target of one byte means any non-empty file is reused.
    return sharedRecording(folder, "recording-1n.gnf", 1, shape, program);
}

} // namespace dormivo::bench
