#pragma once

#include "analysis/LineFeeder.h"
#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "analysis/NightStream.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dormivo {

// Reads a recording file without ever holding it whole: the nights are found
// by streaming through the file once, and a chosen night is read on its own,
// so memory stays bounded whatever the file's size. A stream (a pipe) is read
// the same way, once, as it comes: it allows one pass through its nights and
// no night read on its own.
class RecordingReader {
public:
    RecordingReader();
    ~RecordingReader();
    RecordingReader(const RecordingReader&) = delete;
    RecordingReader& operator=(const RecordingReader&) = delete;

    // False when the file cannot be opened for reading.
    bool open(const std::string& path);
    // Reads what an open descriptor (a file or a stream) holds, through a
    // duplicate of it. False when it cannot be duplicated.
    bool openDescriptor(int fd);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    bool isStream() const { return isStream_; }

    // Reports each night in file order from the start of the file; onNight
    // returns false to stop early. False when reading failed.
    bool scanNights(const OnNight& onNight);
    bool listNights(std::vector<singlenight>& nights);

    // Reads a night that runs from its marker to the next night's marker, or
    // to the end of the file when nextMarkerOffset is empty (the last night).
    NightStatus readNight(const singlenight& night, std::optional<std::int64_t> nextMarkerOffset,
                          ParsedNight& out);
    // Reads the night at `index` of a list made by listNights.
    NightStatus readNight(const std::vector<singlenight>& nights, std::size_t index,
                          ParsedNight& out);

    // Lists and reads the nights of the whole file in one pass (see
    // NightStream). False when reading failed.
    bool readNights(const WantNight& want, const OnReadNight& onNight);

    // True when the bytes at the night's marker are still its marker and
    // label: a list made earlier still holds for it.
    bool headerStands(const singlenight& night) const;
    // Bytes read for the nights since the file was opened.
    std::int64_t bytesRead() const { return bytesRead_; }

private:
    // A file is read from its start each time; a stream once, from where it stands.
    bool toStart();

    int fd_ = -1;
    NightScanner scanner_;
    NightStream stream_;
    LineFeeder feeder_;
    std::vector<char> block_;
    std::int64_t bytesRead_ = 0;
    bool isStream_ = false;
    bool streamTaken_ = false;
};

} // namespace dormivo
