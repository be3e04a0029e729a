#pragma once

#include "analysis/ByteSource.h"
#include "analysis/LineFeeder.h"
#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace dormivo {

// Whether the night at a position is to be read, or only listed.
using WantNight = std::function<bool(std::size_t index)>;
// Called for each night in file order once it has been read through: with its
// buckets when it was wanted, with null otherwise. Returning false stops.
using OnReadNight =
    std::function<bool(std::size_t index, const singlenight& night, const ParsedNight* parsed)>;

// A stretch of a recording read on its own: the source's first byte lies at
// `offset` in the file, and the first marker found at or after `stopAt` ends
// the night before it and the reading; its offset goes to `stoppedAt`.
struct StreamStretch {
    std::int64_t offset = 0;
    std::optional<std::int64_t> stopAt;
    std::optional<std::int64_t>* stoppedAt = nullptr;
};

// Reads the nights of a whole recording in one pass: the search for the night
// markers hands every byte on to the night it belongs to, so each byte is
// read once, and memory holds one block and one night whatever the size.
class NightStream {
public:
    explicit NightStream(std::size_t blockSize);

    // False when the source failed. The nights are numbered from 0 and their
    // markers' offsets are the file's.
    bool read(const ByteSource& source, const WantNight& want, const OnReadNight& onNight,
              const StreamStretch& stretch = {});

private:
    NightScanner scanner_;
    LineFeeder feeder_;
    std::unique_ptr<ParsedNight> parsed_;
};

} // namespace dormivo
