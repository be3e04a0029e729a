#include "tools/report/LastNight.h"

#include "analysis/FileBytes.h"
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dormivo {

namespace {

constexpr std::int64_t kBlockSize = std::int64_t{1} << 20;
// A marker that straddles two blocks is found with this much of the later one.
constexpr std::int64_t kOverlap = static_cast<std::int64_t>(kNightMarker.size()) - 1;
// The search goes on 10 bytes after a marker, so a marker that starts 8
// bytes after another (sharing its "T") or 9 bytes after it is not found.
constexpr std::int64_t kSkipped = 9;

// All the bytes asked for, or false.
bool readWhole(int fd, char* into, std::int64_t size, std::int64_t offset) {
    return readAt(fd, into, size, offset) == size;
}

class File {
public:
    explicit File(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0)
            close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Offset of the last marker in the file, -1 when there is none.
bool lastMarker(int fd, std::int64_t size, std::int64_t& found) {
    std::vector<char> block(static_cast<std::size_t>(kBlockSize + kOverlap));
    found = -1;
    for (std::int64_t end = size; end > 0;) {
        const std::int64_t begin = end > kBlockSize ? end - kBlockSize : 0;
        const std::int64_t length = std::min(size, end + kOverlap) - begin;
        if (!readWhole(fd, block.data(), length, begin))
            return false;
        const std::string_view text(block.data(), static_cast<std::size_t>(length));
        if (const auto at = text.rfind(kNightMarker); at != std::string_view::npos) {
            found = begin + static_cast<std::int64_t>(at);
            return true;
        }
        end = begin;
    }
    return true;
}

} // namespace

LastNightSearch findLastNight(const std::string& path, singlenight& out) {
    const File file(path);
    struct stat status {};
    if (file.fd() < 0 || fstat(file.fd(), &status) != 0)
        return LastNightSearch::ReadFailed;
    std::int64_t marker = -1;
    if (!lastMarker(file.fd(), status.st_size, marker))
        return LastNightSearch::ReadFailed;
    if (marker < 0)
        return LastNightSearch::NoNight;
    // Read the marker, its label, and the bytes of a marker just before it.
    const std::int64_t from = std::max<std::int64_t>(0, marker - kSkipped);
    const std::int64_t to = std::min<std::int64_t>(
        status.st_size, marker + static_cast<std::int64_t>(kMarkerCarry) + 1);
    std::vector<char> bytes(static_cast<std::size_t>(to - from));
    if (!readWhole(file.fd(), bytes.data(), to - from, from))
        return LastNightSearch::ReadFailed;
    const std::string_view read(bytes.data(), bytes.size());
    for (const std::int64_t back : {kSkipped - 1, kSkipped}) {
        if (marker - from >= back &&
            read.substr(static_cast<std::size_t>(marker - from - back)).starts_with(kNightMarker))
            return LastNightSearch::Undecided;
    }
    bool stopped = false;
    scanMarkers(
        bytes.data() + (marker - from), static_cast<std::size_t>(to - marker), marker, true,
        [&](const singlenight& night) {
            out = night;
            return false;
        },
        nullptr, &stopped);
    return LastNightSearch::Found;
}

} // namespace dormivo
