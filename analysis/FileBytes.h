#pragma once

#include <cstdint>
#include <string_view>

namespace dormivo {

// Reads up to `size` bytes at `offset` of an open file, retrying where the
// system was interrupted; the bytes read (fewer at the end of the file), or
// -1 when reading failed.
std::int64_t readAt(int fd, char* into, std::int64_t size, std::int64_t offset);

// A 64-bit FNV-1a hash of some bytes, carried on from `hash`: cheap, and
// enough to tell bytes that changed from bytes that did not.
constexpr std::uint64_t kFnvStart = 0xcbf29ce484222325ULL;

constexpr std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = kFnvStart) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

} // namespace dormivo
