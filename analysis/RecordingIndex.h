#pragma once

#include "analysis/IndexCache.h"
#include "analysis/NightFigures.h"
#include "analysis/NightIndex.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dormivo {

// How a recording is opened through its index.
struct IndexOptions {
    // Without the cache the file is read as if it had never been indexed,
    // and nothing is kept.
    bool useCache = true;
    // Where the indexes are kept; empty: the user's cache folder.
    std::string folder;
    // Threads that search and read the file at once.
    unsigned threads = 0; // 0: every processor
};

// What a reading of the nights that will want their figures may be told: to
// stop, and how far it has come (percent of the file, or of the nights whose
// figures were worked out).
struct FiguresReading {
    const std::atomic<bool>* cancelled = nullptr;
    std::function<void(int percent)> progress;
};

// Called in the order asked with each night's figures; returning false stops.
using OnNightFigures = std::function<bool(std::size_t position, const NightFigures& figures)>;

// A recording file's nights, and their figures, through its night index. A
// recording only grows at its end: when the index still describes the file
// (the same file, its size and time, the bytes before its old end and the
// header of its last night) only what was appended since is searched; when
// anything does not match (a file cut, replaced or edited) the whole file is
// searched again. The file itself is only ever read.
class RecordingIndex {
public:
    explicit RecordingIndex(IndexOptions options = {});
    ~RecordingIndex();
    RecordingIndex(const RecordingIndex&) = delete;
    RecordingIndex& operator=(const RecordingIndex&) = delete;

    // Lists the nights of the regular file at `path`. False when it cannot be
    // read as a recording: missing, unreadable, or not a regular file (a
    // folder, a FIFO, a device), which is refused before it is opened.
    bool open(const std::string& path);
    // The same for a caller that will ask for the figures of the nights: a
    // file read whole works them out on the way, in the same reading. False
    // also when cancelled.
    bool open(const std::string& path, const FiguresReading& reading);
    const std::vector<singlenight>& nights() const { return index_.nights; }

    // Hands on the figures of the nights at `positions`, in that order; those
    // the index does not hold yet are worked out on all processors and kept.
    // False when a night could not be read or `cancelled` was set; `progress`
    // hears of the nights worked out.
    bool figures(const std::vector<std::size_t>& positions, const OnNightFigures& onFigures,
                 const FiguresReading& reading = {});
    // The figures of every night, in file order.
    bool allFigures(const OnNightFigures& onFigures, const FiguresReading& reading = {});

    // Bytes of the recording read by open() (and the searches it made), for
    // the benchmarks.
    std::int64_t bytesRead() const { return bytesRead_; }
    // True when open() found an index that described the file as it is.
    bool wasCurrent() const { return wasCurrent_; }

private:
    enum class Reuse { None, Whole, Appended };

    bool open(const std::string& path, const FiguresReading& reading, bool figuresWanted);
    Reuse reusable(const NightIndex& cached, const FileIdentity& now);
    bool headerStands(const singlenight& night);
    bool tailHash(std::int64_t end, std::uint64_t& hash);
    bool searchFrom(std::int64_t from, std::vector<singlenight>& found);
    bool sweep(const FiguresReading& reading);
    void save();
    void close();

    IndexOptions options_;
    IndexCache cache_;
    std::string path_;
    int fd_ = -1;
    NightIndex index_;
    bool changed_ = false;
    bool wasCurrent_ = false;
    std::int64_t bytesRead_ = 0;
};

} // namespace dormivo
