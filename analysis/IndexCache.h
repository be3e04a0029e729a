#pragma once

#include "analysis/NightIndex.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dormivo {

// Where the night indexes of recordings are kept: a folder of the user's
// cache ($XDG_CACHE_HOME/dormivo, else ~/.cache/dormivo), one file a
// recording, named after the recording's full path. Everything here is
// derived and disposable: an index that cannot be read or written is as if
// there were none, and nothing is said about it.
class IndexCache {
public:
    // `folder` empty: the user's cache folder.
    explicit IndexCache(std::string folder = {});

    // The index kept for the recording at `path`, if any can be read.
    std::optional<NightIndex> load(const std::string& path) const;
    // Writes the index whole (a temporary file renamed over the old one);
    // false when it could not. The folder keeps the indexes used last.
    bool save(const std::string& path, const NightIndex& index) const;

    const std::string& folder() const { return folder_; }
    // The index file of a recording.
    std::string indexPath(const std::string& recordingPath) const;

private:
    void dropOldest() const;

    std::string folder_;
};

// The user's cache folder for Dormivo, "" when neither $XDG_CACHE_HOME nor
// $HOME says where it is.
std::string defaultIndexFolder();

// A fingerprint of the local time zone's rules ($TZ and /etc/localtime),
// which the figures of a night depend on.
std::uint64_t timeZoneFingerprint();

} // namespace dormivo
