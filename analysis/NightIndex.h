#pragma once

#include "analysis/NightFigures.h"
#include "analysis/NightList.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dormivo {

// What a recording file was when its index was made: the same file (device
// and inode), its size and modification time, and a hash of the bytes just
// before its end, so that a file that was cut and written again is not taken
// for the one that only grew.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t tailHash = 0;

    bool operator==(const FileIdentity&) const = default;
};

// The figures of one night, valid for as long as the night's bytes (from its
// marker to `end`, the next night's marker or the end of the file) are those
// they were computed from.
struct IndexedFigures {
    std::int64_t end = 0;
    NightFigures figures;
};

// A recording's nights and, where they were computed, their figures: derived
// data that can always be made again from the file. The figures depend on
// the local time zone's rules as well (they date the samples), so they count
// only under the zone they were made in.
struct NightIndex {
    FileIdentity file;
    std::vector<singlenight> nights;
    std::vector<std::optional<IndexedFigures>> figures; // one per night
    std::uint64_t timeZone = 0;

    // The end of the night at `position`: the next night's marker, or the end
    // of the file.
    std::int64_t nightEnd(std::size_t position) const;
    // The night's figures when they were computed from its present bytes.
    const NightFigures* figuresOf(std::size_t position) const;
};

// The index as bytes: a versioned header, the records and a checksum.
std::string encodeNightIndex(const NightIndex& index);
// Nothing for bytes that are not an index of this version, cut or damaged.
std::optional<NightIndex> decodeNightIndex(const std::string& bytes);

} // namespace dormivo
