/*
 * Keeps one encoded night index per recording in a cache folder. indexPath hashes the resolved
 * recording path into a 16-hex-digit file name, and load reads and decodes that file. save writes
 * to a mkstemp temporary, renames it over the target, then trims the folder to the most recently
 * modified indexes. Every read goes through readWhole, which accepts only a regular file of
 * bounded size.
 */
#include "analysis/IndexCache.h"

#include "analysis/FileBytes.h"
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dormivo {

namespace {

constexpr std::string_view kSuffix = ".nights";
// A year of nights takes some 100 KiB; anything far larger is no index.
constexpr std::int64_t kLargestIndex = std::int64_t{64} << 20;
// Indexes of recordings not opened for long go first.
constexpr std::size_t kMostIndexes = 200;

bool readWhole(const std::string& path, std::string& bytes) {
    // O_NONBLOCK keeps the open from waiting on a FIFO; fstat then rejects anything that is not a
    // regular file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= kLargestIndex;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            // A return of 0 before the expected size, as when the file shrank, counts as failure.
            ok = got > 0;
            done += ok ? static_cast<std::size_t>(got) : 0;
        }
    }
    ::close(fd);
    return ok;
}

bool writeWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        // A return of 0 is treated as failure so the loop cannot spin.
        if (put <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

bool makeFolder(const std::string& folder) {
    if (folder.empty())
        return false;
    // Creates each prefix in turn, so "/a/b" makes "/a" and then "/a/b"; starting at 1 skips the
    // root slash. EEXIST lets existing levels pass.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

} // namespace

std::string defaultIndexFolder() {
    // Only absolute values are used; a relative one falls through to the next choice.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        return std::string(cache) + "/dormivo";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.cache/dormivo";
    return {};
}

std::uint64_t timeZoneFingerprint() {
    // Computed once per process, so later changes to TZ or /etc/localtime are not seen.
    static const std::uint64_t fingerprint = [] {
        const char* tz = std::getenv("TZ");
        // Unset and set-to-empty TZ hash to different values.
        std::uint64_t hash = fnv1a(tz ? std::string_view(tz) : std::string_view("\1unset"));
        std::string rules;
        if (readWhole("/etc/localtime", rules))
            hash = fnv1a(rules, hash);
        return hash;
    }();
    return fingerprint;
}

IndexCache::IndexCache(std::string folder)
    : folder_(folder.empty() ? defaultIndexFolder() : std::move(folder)) {}

std::string IndexCache::indexPath(const std::string& recordingPath) const {
    char resolved[PATH_MAX];
    // Resolving the path lets different spellings of one file share an index. When realpath fails,
    // the path is hashed as given.
    const std::string full =
        ::realpath(recordingPath.c_str(), resolved) ? std::string(resolved) : recordingPath;
    char name[32];
    // Zero-padded to 16 hex digits.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(full)));
    return folder_ + "/" + name + std::string(kSuffix);
}

std::optional<NightIndex> IndexCache::load(const std::string& path) const {
    if (folder_.empty())
        return std::nullopt;
    std::string bytes;
    if (!readWhole(indexPath(path), bytes))
        return std::nullopt;
    return decodeNightIndex(bytes);
}

bool IndexCache::save(const std::string& path, const NightIndex& index) const {
    if (!makeFolder(folder_))
        return false;
    const std::string target = indexPath(path);
    // The temporary lies in the same folder as the target, so rename replaces the old index in one
    // step. mkstemp fills in the X's.
    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = writeWhole(fd, encodeNightIndex(index));
    const bool closed = ::close(fd) == 0;
    // On any failure the temporary is removed and the old index stays as it was.
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The folder is trimmed after every successful save.
    dropOldest();
    return true;
}

void IndexCache::dropOldest() const {
    DIR* dir = ::opendir(folder_.c_str());
    if (!dir)
        return;
    std::vector<std::pair<std::int64_t, std::string>> indexes;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        struct stat st {};
        // Temporaries end in mkstemp's random letters rather than the suffix, so they are neither
        // counted nor removed.
        if (std::string_view(name).ends_with(kSuffix) &&
            ::stat((folder_ + "/" + name).c_str(), &st) == 0)
            indexes.emplace_back(st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec, name);
    }
    ::closedir(dir);
    if (indexes.size() <= kMostIndexes)
        return;
    std::sort(indexes.begin(), indexes.end());
    // Removes all but the newest kMostIndexes: with 205 indexes, i = 0 to 4 are unlinked.
    for (std::size_t i = 0; i + kMostIndexes < indexes.size(); ++i)
        ::unlink((folder_ + "/" + indexes[i].second).c_str());
}

} // namespace dormivo
