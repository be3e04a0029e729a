/*
 * Scans received bytes for nine-byte frames, keeping only the last valid one, and builds such
 * frames from values in the same byte layout.
 */
#include "link/FrameScanner.h"

namespace dormivo {

std::optional<FrameValues> findLastFrame(std::span<const std::uint8_t> received) {
    const std::size_t n = received.size();
    if (n < kFrameSize) {
        return std::nullopt;
    }
    std::optional<FrameValues> last;
    std::size_t i = 0;
    while (i < n) {
        // A start byte counts only when the marker follows it; otherwise scanning moves on by one
        // byte.
        if (received[i] != kFrameStart || i + 1 == n || received[i + 1] != kFrameMarker) {
            ++i;
            continue;
        }
        if (i + kFrameSize - 1 >= n) {
            break;
        }
        // A bad end byte advances only one byte, so a real frame that starts inside the broken one
        // is still found.
        if (received[i + 8] != kFrameEnd) {
            ++i;
            continue;
        }
        FrameValues v;
        // The mask is low byte first, with the top four bits dropped: bytes 0x34 and 0x12 give
        // 0x234.
        v.sensorMask =
            static_cast<std::uint16_t>((received[i + 3] * 256 + received[i + 2]) & 0x0FFF);
        v.snoreLevel = received[i + 4];
        v.actionState = received[i + 5];
        v.auxByte6 = received[i + 6];
        v.auxByte7 = received[i + 7];
        last = v;
        // A complete frame is skipped whole, so its payload is never read as another frame's
        // start.
        i += kFrameSize;
    }
    return last;
}

std::array<std::uint8_t, kFrameSize> encodeFrame(const FrameValues& values) {
    const std::uint16_t mask = values.sensorMask & 0x0FFF;
    return {kFrameStart,
            kFrameMarker,
            static_cast<std::uint8_t>(mask & 0xFF),
            static_cast<std::uint8_t>(mask >> 8),
            values.snoreLevel,
            values.actionState,
            values.auxByte6,
            values.auxByte7,
            kFrameEnd};
}

} // namespace dormivo
