/*
 * Lists all nights of a file with their figures by reading equal byte stretches in parallel. Each
 * stretch has its own NightStream, which starts at the stretch's first byte and wants every night.
 * Every stretch but the last stops at the first marker at or after its end, and records that
 * offset. The threads share only the Progress counter, which uses atomics. If the stretches'
 * boundaries disagree, the whole file is swept again by one reader.
 */
#include "analysis/NightSweep.h"

#include "analysis/NightStream.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <thread>
#include <unistd.h>

namespace dormivo {

namespace {

constexpr std::size_t kBlockSize = std::size_t{1} << 20;

struct Stretch {
    std::int64_t begin = 0;
    std::int64_t end = 0;
    // Nights whose markers lie from `begin` up to the stop.
    std::vector<SweptNight> nights;
    std::optional<std::int64_t> stoppedAt; // the first marker at or after `end`
    bool ok = false;
};

class Progress {
public:
    // The reporter is held by reference, so it must outlive the sweep.
    Progress(std::int64_t total, const OnSweepProgress& report) : total_(total), report_(report) {}

    void add(std::int64_t bytes) {
        if (!report_ || total_ <= 0)
            return;
        const std::int64_t done = done_ += bytes;
        const int percent = static_cast<int>(std::min<std::int64_t>(done * 100 / total_, 100));
        int last = last_.load();
        // Compare-and-swap lets only one thread report each higher percent. A thread that loses
        // retries with the newer value and gives up once that value reaches its own. Jumping from
        // 3 to 5 reports only 5.
        while (percent > last) {
            if (last_.compare_exchange_weak(last, percent)) {
                report_(percent);
                break;
            }
        }
    }

private:
    const std::int64_t total_;
    const OnSweepProgress& report_;
    std::atomic<std::int64_t> done_{0};
    std::atomic<int> last_{-1};
};

void sweepStretch(int fd, Stretch& stretch, bool last, const std::atomic<bool>* cancelled,
                  Progress& progress) {
    std::int64_t at = stretch.begin;
    const ByteSource source = [&](char* into, std::size_t max) -> std::ptrdiff_t {
        // A set cancel flag makes the source fail, which ends this stretch's reading.
        if (cancelled && *cancelled)
            return -1;
        for (;;) {
            const ssize_t got = ::pread(fd, into, max, static_cast<off_t>(at));
            if (got < 0 && errno == EINTR)
                continue;
            if (got > 0) {
                at += got;
                // Only bytes before the stretch's end count, so reading on into the next stretch
                // is not counted twice. With end 100, at 90 and 20 bytes read, min(20, 10) = 10
                // are added.
                progress.add(std::min<std::int64_t>(
                    got, std::max<std::int64_t>(0, stretch.end - (at - got))));
            }
            return got;
        }
    };
    NightStream stream(kBlockSize);
    StreamStretch part{stretch.begin, std::nullopt, &stretch.stoppedAt};
    if (!last)
        part.stopAt = stretch.end;
    stretch.ok = stream.read(
        source, [](std::size_t) { return true; },
        [&](std::size_t, const singlenight& night, const ParsedNight* parsed) {
            // Every night is wanted, so parsed is never null here.
            stretch.nights.push_back({night, nightFigures(*parsed)});
            return true;
        },
        part);
}

// The stretches meet where they should: each ended at the marker the next
// one began with.
bool stretchesMeet(const std::vector<Stretch>& stretches) {
    for (std::size_t k = 1; k < stretches.size(); ++k) {
        const Stretch& before = stretches[k - 1];
        const Stretch& after = stretches[k];
        const std::optional<std::int64_t> first =
            after.nights.empty() ? std::nullopt
                                 : std::optional(after.nights.front().night.markerOffset);
        // Example: if one stretch stopped at a marker at 5000, the next must have begun its nights
        // at 5000. A mismatch means one of the two searches stopped on a different marker, for
        // instance when a stretch began inside a label. If neither side found a marker, both
        // values are empty and they match.
        if (before.stoppedAt != first)
            return false;
    }
    return true;
}

} // namespace

bool sweepNightsOfFile(int fd, std::int64_t size, unsigned threads, std::vector<SweptNight>& nights,
                       const std::atomic<bool>* cancelled, const OnSweepProgress& progress,
                       std::int64_t leastStretch) {
    nights.clear();
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(
        size / std::max<std::int64_t>(leastStretch, 1), 1, std::max(1u, threads)));
    std::vector<Stretch> stretches(count);
    for (std::size_t k = 0; k < count; ++k) {
        stretches[k].begin = size * static_cast<std::int64_t>(k) / static_cast<std::int64_t>(count);
        stretches[k].end =
            size * static_cast<std::int64_t>(k + 1) / static_cast<std::int64_t>(count);
    }
    Progress done(size, progress);
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < count; ++k)
        helpers.emplace_back(
            [&, k] { sweepStretch(fd, stretches[k], k + 1 == count, cancelled, done); });
    // The calling thread reads the first stretch itself.
    sweepStretch(fd, stretches[0], count == 1, cancelled, done);
    for (std::thread& helper : helpers)
        helper.join();
    if (cancelled && *cancelled)
        return false;
    for (const Stretch& stretch : stretches) {
        if (!stretch.ok)
            return false;
    }
    if (!stretchesMeet(stretches))
        return sweepNightsOfFile(fd, size, 1, nights, cancelled, progress, leastStretch);
    // Appended in stretch order, so the nights stay in file order.
    for (Stretch& stretch : stretches) {
        nights.insert(nights.end(), std::make_move_iterator(stretch.nights.begin()),
                      std::make_move_iterator(stretch.nights.end()));
    }
    return true;
}

} // namespace dormivo
