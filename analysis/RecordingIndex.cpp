/*
 * Keeps the list of a recording's nights and their figures, reused from a cache across opens when
 * the file is the same or has only grown. open checks a cached index against the file's identity
 * and tail hash, then takes it whole, searches only the appended bytes, or reads the file through.
 * figures and allFigures work out missing figures by reading nights in parallel and hand each
 * night's figures on in the asked order. bytesRead_ tallies what each step reads, and changes are
 * written back through save.
 */
#include "analysis/RecordingIndex.h"

#include "analysis/FileBytes.h"
#include "analysis/NightScan.h"
#include "analysis/NightSweep.h"
#include "analysis/ParallelNights.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace dormivo {

namespace {

constexpr std::int64_t kLabelOffset = 10;
constexpr std::int64_t kLabelLength = 21;
// The bytes before an index's end whose hash tells a file that only grew
// from one that was cut and written again.
constexpr std::int64_t kTailBytes = 4096;

} // namespace

RecordingIndex::RecordingIndex(IndexOptions options)
    : options_(std::move(options)), cache_(options_.folder) {
    // A thread count of 0 asks for one thread per processor.
    if (options_.threads == 0)
        options_.threads = nightReadingThreads();
}

RecordingIndex::~RecordingIndex() {
    close();
}

void RecordingIndex::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool RecordingIndex::tailHash(std::int64_t end, std::uint64_t& hash) {
    // A file shorter than kTailBytes is hashed whole.
    const std::int64_t from = std::max<std::int64_t>(0, end - kTailBytes);
    std::string bytes(static_cast<std::size_t>(end - from), '\0');
    const std::int64_t got = readAt(fd_, bytes.data(), end - from, from);
    // A failed read adds nothing to the tally rather than subtracting from it.
    bytesRead_ += std::max<std::int64_t>(got, 0);
    if (got != end - from)
        return false;
    hash = fnv1a(bytes);
    return true;
}

bool RecordingIndex::headerStands(const singlenight& night) {
    bytesRead_ += kLabelOffset + static_cast<std::int64_t>(night.nightLabel.size());
    return nightHeaderStands(fd_, night);
}

RecordingIndex::Reuse RecordingIndex::reusable(const NightIndex& cached, const FileIdentity& now) {
    const FileIdentity& then = cached.file;
    // Another file, or a shorter one, cannot still hold the cached nights.
    if (then.device != now.device || then.inode != now.inode || now.size < then.size)
        return Reuse::None;
    // The same size with another time: written over in place.
    if (now.size == then.size && now.modifiedNs != then.modifiedNs)
        return Reuse::None;
    std::uint64_t hash = 0;
    // Hashes the current file's bytes up to the cached size, not up to its new end, and compares
    // them with the stored hash.
    if (!tailHash(then.size, hash) || hash != then.tailHash)
        return Reuse::None;
    // The last cached night's header must still stand at its offset.
    if (!cached.nights.empty() && !headerStands(cached.nights.back()))
        return Reuse::None;
    return now.size == then.size ? Reuse::Whole : Reuse::Appended;
}

bool RecordingIndex::searchFrom(std::int64_t from, std::vector<singlenight>& found) {
    bytesRead_ += index_.file.size - from;
    return scanNightsOfFile(fd_, from, index_.file.size, options_.threads, found);
}

bool RecordingIndex::sweep(const FiguresReading& reading) {
    std::vector<SweptNight> swept;
    bytesRead_ += index_.file.size;
    if (!sweepNightsOfFile(fd_, index_.file.size, options_.threads, swept, reading.cancelled,
                           reading.progress))
        return false;
    index_.nights.clear();
    index_.figures.clear();
    for (SweptNight& night : swept)
        index_.nights.push_back(std::move(night.night));
    for (std::size_t i = 0; i < swept.size(); ++i)
        index_.figures.push_back(IndexedFigures{index_.nightEnd(i), std::move(swept[i].figures)});
    return true;
}

bool RecordingIndex::open(const std::string& path) {
    return open(path, FiguresReading{}, false);
}

bool RecordingIndex::open(const std::string& path, const FiguresReading& reading) {
    return open(path, reading, true);
}

bool RecordingIndex::open(const std::string& path, const FiguresReading& reading,
                          bool figuresWanted) {
    close();
    index_ = {};
    changed_ = false;
    wasCurrent_ = false;
    bytesRead_ = 0;
    path_ = path;
    // Checked before opening: opening a FIFO with no writer would wait
    // forever, and a device could stream without end.
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Checked again on the descriptor, since the path may have been replaced between stat and
    // open.
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        close();
        return false;
    }
    const FileIdentity now{static_cast<std::uint64_t>(st.st_dev),
                           static_cast<std::uint64_t>(st.st_ino), st.st_size,
                           st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec, 0};
    std::optional<NightIndex> cached;
    if (options_.useCache)
        cached = cache_.load(path);
    const Reuse reuse = cached ? reusable(*cached, now) : Reuse::None;
    if (reuse == Reuse::None) {
        index_.timeZone = timeZoneFingerprint();
    } else {
        index_ = std::move(*cached);
        // The nights stay, but all their figures are dropped, to be worked out again under the
        // current time zone.
        if (index_.timeZone != timeZoneFingerprint()) {
            index_.figures.assign(index_.nights.size(), std::nullopt);
            index_.timeZone = timeZoneFingerprint();
            changed_ = true;
        }
    }
    if (reuse == Reuse::Whole) {
        wasCurrent_ = true;
        // A reused index is saved only when the time zone forced a change.
        if (changed_)
            save();
        return true;
    }
    std::int64_t from = 0;
    if (reuse == Reuse::Appended) {
        // A label that the old end cut short is searched for again, and so
        // is a marker that began just before that end.
        const std::int64_t oldEnd = index_.file.size;
        from = std::max<std::int64_t>(0, oldEnd - static_cast<std::int64_t>(kNightMarker.size()));
        // For example, with the last night's marker at 990 and an old end of 1000, 990 + 10 + 21 =
        // 1021 runs past 1000, so that night is dropped and the search starts at 990 at the
        // latest.
        while (!index_.nights.empty() &&
               index_.nights.back().markerOffset + kLabelOffset + kLabelLength > oldEnd) {
            from = std::min(from, index_.nights.back().markerOffset);
            index_.nights.pop_back();
        }
        // The search starts past the last kept night's marker, so that night is not found a second
        // time.
        if (!index_.nights.empty())
            from = std::max(from, index_.nights.back().markerOffset + kLabelOffset);
        // The figures of dropped nights go with them.
        index_.figures.resize(index_.nights.size());
    }
    index_.file = now;
    // A file read whole for nights that will want their figures works them
    // out on the way; otherwise only the markers are searched for.
    if (reuse == Reuse::None && figuresWanted) {
        // On any failure the index is cleared, so no partly built index stays.
        if (!sweep(reading)) {
            close();
            index_ = {};
            return false;
        }
    } else {
        std::vector<singlenight> found;
        if (!searchFrom(from, found)) {
            close();
            index_ = {};
            return false;
        }
        index_.nights.insert(index_.nights.end(), found.begin(), found.end());
    }
    changed_ = true;
    // Nights found by the search have no figures yet; figures() works them out when they are asked
    // for.
    index_.figures.resize(index_.nights.size());
    // This new tail hash is what the next open compares against.
    if (!tailHash(now.size, index_.file.tailHash)) {
        close();
        index_ = {};
        return false;
    }
    save();
    return true;
}

void RecordingIndex::save() {
    if (options_.useCache)
        cache_.save(path_, index_);
    // changed_ clears even when the cache is off.
    changed_ = false;
}

bool RecordingIndex::figures(const std::vector<std::size_t>& positions,
                             const OnNightFigures& onFigures, const FiguresReading& reading) {
    const std::atomic<bool>* cancelled = reading.cancelled;
    std::vector<std::size_t> missing;
    for (const std::size_t position : positions) {
        // Positions past the nights are left out of the reading; positions whose figures are in
        // the index are handed on straight from it.
        if (position < index_.nights.size() && !index_.figuresOf(position))
            missing.push_back(position);
    }
    std::size_t handedOn = 0;
    bool stopped = false;
    // The nights the index holds go out as soon as those before them have.
    const auto handOnUpTo = [&](std::size_t end) {
        for (; handedOn < end && !stopped; ++handedOn) {
            const std::size_t position = positions[handedOn];
            const NightFigures* figures = index_.figuresOf(position);
            // A position without figures in the index is passed over without a call.
            if (figures && !onFigures(position, *figures))
                stopped = true;
        }
    };
    std::size_t worked = 0;
    std::size_t next = 0; // the position in `positions` of the next missing night
    const bool read = readNightsInParallel(
        path_, index_.nights, missing, options_.threads,
        [&](std::size_t position, const ParsedNight& parsed) {
            index_.figures[position] =
                IndexedFigures{index_.nightEnd(position), nightFigures(parsed)};
            changed_ = true;
            // For example, the third of four missing nights reports 3 * 100 / 4 = 75.
            if (reading.progress)
                reading.progress(static_cast<int>(++worked * 100 / missing.size()));
            while (positions[next] != position)
                ++next;
            // First the indexed nights ahead of this one go out, then this one, so onFigures sees
            // the positions in their given order.
            handOnUpTo(next);
            handOnUpTo(++next);
            return !stopped;
        },
        cancelled);
    // Saved even after a failure or a cancellation, so figures already worked out are kept.
    if (changed_)
        save();
    if (!read || (cancelled && *cancelled))
        return false;
    // Once every missing night has been read, the indexed nights after the last of them go out.
    handOnUpTo(positions.size());
    return true;
}

bool RecordingIndex::allFigures(const OnNightFigures& onFigures, const FiguresReading& reading) {
    // Every night, in the order of the recording.
    std::vector<std::size_t> positions(index_.nights.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    return figures(positions, onFigures, reading);
}

} // namespace dormivo
