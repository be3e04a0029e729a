/*
 * Holds a recording's night list and one chosen night, read only on demand. load checks that the
 * path is a regular file before opening it, then lists the nights. chooseNight reads the first
 * night with the chosen label and resets the range from the first Start entry to the last End
 * entry; chooseStart and chooseEnd each move one end. totals recomputes the figures on every call.
 */
#include "analysis/AnalysisSession.h"

#include <sys/stat.h>

namespace dormivo {

bool AnalysisSession::load(const std::string& path) {
    nights_.clear();
    reader_.close();
    // Checked before opening: opening a FIFO with no writer would wait
    // forever, and a device could stream without end.
    struct stat st {};
    // An empty path is refused before stat is called.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    if (!reader_.open(path))
        return false;
    // A failed listing closes the reader again, so no file stays open without nights.
    if (!reader_.listNights(nights_)) {
        nights_.clear();
        reader_.close();
        return false;
    }
    return true;
}

void AnalysisSession::release() {
    reader_.close();
}

NightStatus AnalysisSession::chooseNight(std::size_t index) {
    std::size_t first = index;
    if (index < nights_.size()) {
        // break keeps the earliest match: with labels A, B, A and index 2, night 0 is read.
        for (std::size_t i = 0; i < index; ++i) {
            if (nights_[i].nightLabel == nights_[index].nightLabel) {
                first = i;
                break;
            }
        }
    }
    const NightStatus status = reader_.readNight(nights_, first, night_);
    // With no entries, both entry positions are -1 and both range ends are bucket 0.
    startEntry_ = night_.startEntries.empty() ? -1 : 0;
    endEntry_ = static_cast<int>(night_.endEntries.size()) - 1;
    rangeStart_ = entryBucket(night_.startEntries, startEntry_);
    rangeEnd_ = entryBucket(night_.endEntries, endEntry_);
    return status;
}

int AnalysisSession::entryBucket(const std::vector<std::string>& entries, int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries.size()))
        return 0;
    return rangeEntryBucket(entries[static_cast<std::size_t>(entry)]);
}

void AnalysisSession::chooseStart(int entry) {
    startEntry_ = entry;
    rangeStart_ = entryBucket(night_.startEntries, entry);
}

void AnalysisSession::chooseEnd(int entry) {
    endEntry_ = entry;
    rangeEnd_ = entryBucket(night_.endEntries, entry);
}

NightTotals AnalysisSession::totals() const {
    return ComputeNightTotals(night_.buckets, rangeStart_, rangeEnd_);
}

} // namespace dormivo
