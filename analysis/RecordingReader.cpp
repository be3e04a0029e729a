/*
 * Reads a recording through one descriptor in blocks of 1 MiB. scanNights and readNights hand a
 * retrying read callback to the scanner or the stream object, which pull the file from its start.
 * readNight instead uses positioned reads that begin at a night's marker and stop at the next
 * marker, and feeds the bytes line by line into a NightParser. toStart decides whether a pass may
 * begin: a file is rewound each time, a stream allows one pass only. bytesRead_ grows only in
 * readNight.
 */
#include "analysis/RecordingReader.h"

#include "analysis/NightParser.h"
#include "analysis/NightScan.h"
#include "analysis/SampleDating.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace dormivo {

namespace {

// Large enough that a read costs little per byte, small enough to stay cached.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Repeats the read when a signal interrupts it (EINTR), so callers only ever see a byte count, 0
// at the end, or -1 with some other errno.
std::ptrdiff_t readRetrying(int fd, char* into, std::size_t max) {
    for (;;) {
        const ssize_t got = ::read(fd, into, max);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

// The same for pread, which reads at the given offset and leaves the descriptor's own position
// where it was.
std::ptrdiff_t preadRetrying(int fd, char* into, std::size_t max, std::int64_t offset) {
    for (;;) {
        const ssize_t got = ::pread(fd, into, max, static_cast<off_t>(offset));
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

} // namespace

// One block size serves the scanner, the stream and the night-read buffer; the line feeder is
// bounded by kMaxLineExamined instead.
RecordingReader::RecordingReader()
    : scanner_(kBlockSize), stream_(kBlockSize), feeder_(kMaxLineExamined), block_(kBlockSize) {}

RecordingReader::~RecordingReader() {
    close();
}

bool RecordingReader::open(const std::string& path) {
    close();
    // O_CLOEXEC keeps the descriptor out of processes started later by exec.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bytesRead_ = 0;
    if (fd_ < 0)
        return false;
    // Only a hint to the kernel to read ahead; its result is ignored.
    posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

bool RecordingReader::openDescriptor(int fd) {
    close();
    // Works on a duplicate with close-on-exec set, so close() here leaves the caller's descriptor
    // open; the duplicate shares the caller's file offset.
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0)
        return false;
    // A pipe or socket makes lseek fail with ESPIPE; any other outcome counts as a seekable file.
    isStream_ = ::lseek(fd_, 0, SEEK_CUR) < 0 && errno == ESPIPE;
    if (!isStream_)
        posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
    return true;
}

void RecordingReader::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    isStream_ = false;
    // Cleared so that a descriptor opened later allows its own single pass.
    streamTaken_ = false;
}

bool RecordingReader::toStart() {
    if (fd_ < 0)
        return false;
    if (!isStream_)
        return ::lseek(fd_, 0, SEEK_SET) >= 0;
    // A second pass over a stream fails with errno set to ESPIPE, as a seek on it would.
    if (streamTaken_) {
        errno = ESPIPE;
        return false;
    }
    streamTaken_ = true;
    return true;
}

bool RecordingReader::scanNights(const OnNight& onNight) {
    if (!toStart())
        return false;
    return scanner_.scan(
        [this](char* into, std::size_t max) { return readRetrying(fd_, into, max); }, onNight);
}

bool RecordingReader::listNights(std::vector<singlenight>& nights) {
    nights.clear();
    return scanNights([&](const singlenight& night) {
        nights.push_back(night);
        return true;
    });
}

NightStatus RecordingReader::readNight(const singlenight& night,
                                       std::optional<std::int64_t> nextMarkerOffset,
                                       ParsedNight& out) {
    out.clear();
    const auto date = labelDate(night.nightLabel);
    if (!date) {
        out.status = NightStatus::InvalidLabelDate;
        return out.status;
    }
    if (fd_ < 0) {
        out.status = NightStatus::ReadFailed;
        return out.status;
    }
    NightParser parser(out, *date);
    const LineSink sink = [&](const char* begin, const char* end) {
        return parser.feed(begin, end);
    };
    // Drops any partial line the feeder kept from an earlier read.
    feeder_.reset();
    std::int64_t position = night.markerOffset;
    for (;;) {
        // Example: marker at 1000, next marker at 1500: want is 500; after those bytes position is
        // 1500, want clamps to 0 and no read is made, which ends the loop.
        std::size_t want = block_.size();
        if (nextMarkerOffset)
            want = static_cast<std::size_t>(std::clamp<std::int64_t>(
                *nextMarkerOffset - position, 0, static_cast<std::int64_t>(want)));
        const std::ptrdiff_t got =
            want == 0 ? 0 : preadRetrying(fd_, block_.data(), want, position);
        if (got < 0) {
            out.clear();
            out.status = NightStatus::ReadFailed;
            return out.status;
        }
        bytesRead_ += got;
        // Ends at the end of the file, at the next marker, or when the parser, through the feeder,
        // asks to stop.
        if (got == 0 || !feeder_.push(block_.data(), static_cast<std::size_t>(got), sink))
            break;
        position += got;
    }
    // Only the last night runs to the end of the file; any other ends where
    // the line of the next marker begins.
    feeder_.finish(!nextMarkerOffset, sink);
    parser.finish();
    return out.status;
}

NightStatus RecordingReader::readNight(const std::vector<singlenight>& nights, std::size_t index,
                                       ParsedNight& out) {
    // An index past the list clears the output and reports NoSuchNight.
    if (index >= nights.size()) {
        out.clear();
        out.status = NightStatus::NoSuchNight;
        return out.status;
    }
    std::optional<std::int64_t> next;
    // Only the last night gets no bound and runs to the end of the file.
    if (index + 1 < nights.size())
        next = nights[index + 1].markerOffset;
    return readNight(nights[index], next, out);
}

bool RecordingReader::headerStands(const singlenight& night) const {
    // False when no file is open.
    return fd_ >= 0 && nightHeaderStands(fd_, night);
}

bool RecordingReader::readNights(const WantNight& want, const OnReadNight& onNight) {
    if (!toStart())
        return false;
    return stream_.read(
        [this](char* into, std::size_t max) { return readRetrying(fd_, into, max); }, want,
        onNight);
}

} // namespace dormivo
