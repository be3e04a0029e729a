/*
 * Finds the night markers in a file by byte offset. findMarkers reads a byte range in 1 MiB blocks
 * and records every offset where kNightMarker begins. scanNightsOfFile cuts the region into equal
 * stretches, searches them on separate threads, then walks the hits in file order. During that
 * walk it drops hits that fall within the 10 bytes after the previously kept marker, which
 * reproduces one sequential search, and reads each kept night's label. nightHeaderStands rereads
 * one night's marker and label from the file to check them.
 */
#include "analysis/NightScan.h"

#include "analysis/FileBytes.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace dormivo {

namespace {

constexpr std::int64_t kBlockSize = std::int64_t{1} << 20;
constexpr std::int64_t kLabelOffset = 10; // after "TAMOSTART:"
// The length of a label shaped "[YYYY-MM-DD hh:mm:ss]".
constexpr std::int64_t kLabelLength = 21;
constexpr auto kMarkerLength = static_cast<std::int64_t>(kNightMarker.size());

// Every place in [begin, end) where a marker starts, whether or not a search
// that skips past each label would stop there.
bool findMarkers(int fd, std::int64_t begin, std::int64_t end, std::int64_t size,
                 std::vector<std::int64_t>& found) {
    // The buffer holds one marker length beyond the block, so a marker that starts at the block's
    // last byte still fits whole.
    std::vector<char> block(static_cast<std::size_t>(kBlockSize + kMarkerLength));
    for (std::int64_t at = begin; at < end; at += kBlockSize) {
        // A marker that starts in this block may end in the next.
        const std::int64_t want = std::min(kBlockSize + kMarkerLength - 1, size - at);
        const std::int64_t got = readAt(fd, block.data(), want, at);
        if (got < 0)
            return false;
        // Only offsets inside this block and before `end` may start a marker. The extra bytes
        // serve only to complete one, and a short read near the file's end lowers the limit.
        const std::int64_t starts = std::min(std::min(kBlockSize, got), end - at);
        const char* const data = block.data();
        const std::string_view text(data, static_cast<std::size_t>(got));
        for (std::int64_t s = 0; s < starts;) {
            // Each 'T' is taken as a candidate first byte, and then the whole marker is compared.
            const void* t = std::memchr(data + s, 'T', static_cast<std::size_t>(starts - s));
            if (!t)
                break;
            const std::int64_t p = static_cast<const char*>(t) - data;
            if (text.substr(static_cast<std::size_t>(p)).starts_with(kNightMarker))
                found.push_back(at + p);
            // Advancing by one byte lets overlapping candidates be checked too.
            s = p + 1;
        }
    }
    return true;
}

} // namespace

bool nightHeaderStands(int fd, const singlenight& night) {
    char bytes[kLabelOffset + kLabelLength];
    const auto want = static_cast<std::int64_t>(kLabelOffset + night.nightLabel.size());
    // A short or failed read of marker plus label counts as not standing.
    if (readAt(fd, bytes, want, night.markerOffset) != want)
        return false;
    const std::string_view read(bytes, static_cast<std::size_t>(want));
    return read.starts_with(kNightMarker) &&
           read.substr(static_cast<std::size_t>(kLabelOffset)) == night.nightLabel;
}

bool scanNightsOfFile(int fd, std::int64_t from, std::int64_t size, unsigned threads,
                      std::vector<singlenight>& nights, std::int64_t leastStretch) {
    nights.clear();
    if (from >= size)
        return true;
    const std::int64_t length = size - from;
    // Example: 100 MiB with a 32 MiB least stretch and 8 threads gives 100 / 32 = 3 stretches. 10
    // MiB gives 0, clamped to 1, and threads = 0 also gives 1.
    const auto stretches = static_cast<std::int64_t>(std::clamp<std::int64_t>(
        length / std::max<std::int64_t>(leastStretch, 1), 1, std::max(1u, threads)));
    std::vector<std::vector<std::int64_t>> found(static_cast<std::size_t>(stretches));
    // Each thread writes only its own element. Using char rather than bool keeps the elements
    // apart, because std::vector<bool> packs them into shared words.
    std::vector<char> ok(static_cast<std::size_t>(stretches), 1);
    const auto search = [&](std::int64_t k) {
        // Integer bounds make the stretches adjoin exactly and cover [from, size).
        const std::int64_t begin = from + length * k / stretches;
        const std::int64_t end = from + length * (k + 1) / stretches;
        ok[static_cast<std::size_t>(k)] =
            findMarkers(fd, begin, end, size, found[static_cast<std::size_t>(k)]);
    };
    std::vector<std::thread> helpers;
    for (std::int64_t k = 1; k < stretches; ++k)
        helpers.emplace_back(search, k);
    search(0);
    for (std::thread& helper : helpers)
        helper.join();
    // One failed stretch fails the whole scan.
    if (std::find(ok.begin(), ok.end(), 0) != ok.end())
        return false;

    // The search goes on 10 bytes after each marker, so a marker that starts
    // within the label of the one before is no night.
    std::int64_t next = from;
    char label[kLabelLength];
    // The stretches are in order and each one's hits ascend, so all hits arrive ascending.
    // Example: with hits at 100 and 105, next becomes 110 after 100, so 105 is dropped and a hit
    // at 110 is kept.
    for (const auto& stretch : found) {
        for (const std::int64_t at : stretch) {
            if (at < next)
                continue;
            singlenight night;
            night.markerOffset = at;
            const std::int64_t got =
                readAt(fd, label,
                       std::min(kLabelLength, std::max<std::int64_t>(0, size - at - kLabelOffset)),
                       at + kLabelOffset);
            if (got < 0)
                return false;
            // The label is a zero-terminated text: a zero byte ends it.
            const void* zero = std::memchr(label, '\0', static_cast<std::size_t>(got));
            night.nightLabel.assign(label, zero ? static_cast<const char*>(zero) - label : got);
            nights.push_back(std::move(night));
            next = at + kLabelOffset;
        }
    }
    return true;
}

} // namespace dormivo
