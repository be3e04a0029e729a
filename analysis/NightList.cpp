/*
 * Finds night markers in a recording that is read block by block. scanMarkers searches one block
 * and reports how many of its leading bytes are finished. NightScanner::scan reads each block to a
 * page-aligned place in its buffer and moves the unfinished tail just in front of it. A marker
 * split between two reads is therefore seen whole on the next pass, and a final read of zero bytes
 * lets the carried tail be searched as the end of the stream.
 */
#include "analysis/NightList.h"

#include <algorithm>
#include <cstring>

namespace dormivo {

namespace {

constexpr std::size_t kLabelOffset = 10; // after "TAMOSTART:"
constexpr std::size_t kLabelLength = 21;
constexpr std::size_t kPageSize = 4096;

// The longest carry is a marker found with one label byte still missing: 10 + 21 - 1 = 30 bytes.
static_assert(kMarkerCarry + 1 == kLabelOffset + kLabelLength);

} // namespace

std::size_t scanMarkers(const char* data, std::size_t size, std::int64_t fileOffset, bool atEnd,
                        const OnNight& onNight, const OnBytes* onBytes, bool* stopped) {
    const char* const end = data + size;
    const char* flushed = data;
    const auto flushTo = [&](const char* to) {
        if (onBytes && to > flushed)
            (*onBytes)(flushed, static_cast<std::size_t>(to - flushed));
        flushed = to;
    };
    const char* done = end;
    const char* s = data;
    while (s < end) {
        const char* t =
            static_cast<const char*>(std::memchr(s, 'T', static_cast<std::size_t>(end - s)));
        if (!t)
            break;
        const auto left = static_cast<std::size_t>(end - t);
        // Too few bytes remain to tell whether this "T" starts a marker. Unless the stream ends
        // here, the rest waits for the next block.
        if (left < kNightMarker.size()) {
            if (!atEnd)
                done = t;
            break;
        }
        if (std::memcmp(t, kNightMarker.data(), kNightMarker.size()) != 0) {
            s = t + 1;
            continue;
        }
        // A marker whose label is incomplete also waits, so that its label is read whole. At the
        // end of the stream it keeps whatever label bytes there are.
        if (left < kLabelOffset + kLabelLength && !atEnd) {
            done = t;
            break;
        }
        singlenight night;
        // fileOffset is the offset of data[0], carried bytes included.
        night.markerOffset = fileOffset + (t - data);
        if (left > kLabelOffset) {
            const char* label = t + kLabelOffset;
            const std::size_t room = std::min(kLabelLength, left - kLabelOffset);
            // The label is a zero-terminated text: a zero byte ends it.
            const void* zero = std::memchr(label, '\0', room);
            night.nightLabel.assign(label, zero ? static_cast<const char*>(zero) - label : room);
        }
        // The bytes up to the marker go to onBytes before onNight hears of the night.
        flushTo(t);
        if (!onNight(night)) {
            *stopped = true;
            // Reporting the whole block as done, together with stopped, makes scan return at once.
            return size;
        }
        // Only at the end of the stream can a marker lack its label, and then nothing follows it.
        if (left <= kLabelOffset)
            break;
        // The search resumes at the label's first byte, past the marker and its colon.
        s = t + kLabelOffset;
    }
    flushTo(done);
    return static_cast<std::size_t>(done - data);
}

NightScanner::NightScanner(std::size_t blockSize)
    : blockSize_(std::max<std::size_t>(blockSize, 1)), buffer_(2 * kPageSize + blockSize_) {}

bool NightScanner::scan(const ByteSource& source, const OnNight& onNight, const OnBytes* onBytes) {
    // Blocks are read to a page boundary so the kernel copies whole pages; the
    // few bytes left over from a block go just in front of it.
    char* const base = buffer_.data();
    const auto misalign = reinterpret_cast<std::uintptr_t>(base) % kPageSize;
    // The block starts on a page boundary with at least one page of buffer before it for the
    // carry. For example, a base 100 bytes past a boundary gives block = base + 3996 + 4096, which
    // still leaves blockSize bytes within the 2 * 4096 + blockSize buffer.
    char* const block = base + (kPageSize - misalign) % kPageSize + kPageSize;
    std::size_t carry = 0;
    std::int64_t offset = 0; // file offset of block[0]
    bool stopped = false;
    for (;;) {
        const std::ptrdiff_t got = source(block, blockSize_);
        // A negative count is a failed read, and 0 is the end of the stream.
        if (got < 0)
            return false;
        const bool atEnd = got == 0;
        char* const data = block - carry;
        const std::size_t size = carry + static_cast<std::size_t>(got);
        // The carried bytes lie just before block, so data runs on without a gap and its file
        // offset is offset - carry.
        const std::size_t done = scanMarkers(data, size, offset - static_cast<std::int64_t>(carry),
                                             atEnd, onNight, onBytes, &stopped);
        if (stopped || atEnd)
            return true;
        carry = size - done;
        // memmove is used because the leftover bytes and their new place in front of the block can
        // overlap.
        std::memmove(block - carry, data + done, carry);
        offset += got;
    }
}

} // namespace dormivo
