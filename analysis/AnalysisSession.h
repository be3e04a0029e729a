#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "analysis/NightMarks.h"
#include "analysis/NightTotals.h"
#include "analysis/RecordingReader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace dormivo {

// What the analysis page knows of the recording it shows: the nights of the
// file, the chosen night in buckets with its range entries, the chosen range
// and its figures. The file is kept open for reading (never for writing)
// from one load to the next, and a night is read only when it is chosen, so
// a year of nights costs no more memory than one.
class AnalysisSession {
public:
    // Lists the nights of the file. False when it cannot be read as a
    // recording: it is missing, unreadable, or not a regular file (a folder,
    // a FIFO, a device). The night list is then empty.
    bool load(const std::string& path);
    // Back: the file is let go until the next load.
    void release();

    const std::vector<singlenight>& nights() const { return nights_; }

    // Chooses the night at `index` of the list, as the night selector does:
    // the first night with that label is read (two nights of one label both
    // show the first). The range then runs from the first Start entry to the
    // last End entry. An index outside the list empties the night.
    NightStatus chooseNight(std::size_t index);
    const ParsedNight& night() const { return night_; }
    const NightBuckets& buckets() const { return night_.buckets; }

    // The entries that stand about every five minutes; the End list has one
    // more for the last bucket.
    const std::vector<std::string>& startEntries() const { return night_.startEntries; }
    const std::vector<std::string>& endEntries() const { return night_.endEntries; }

    // A chosen entry; an entry outside the list (none chosen) reads as bucket 0.
    void chooseStart(int entry);
    void chooseEnd(int entry);
    int startEntry() const { return startEntry_; }
    int endEntry() const { return endEntry_; }
    int rangeStart() const { return rangeStart_; }
    int rangeEnd() const { return rangeEnd_; }

    // The head-on-pillow stretch of the whole night and the entries that
    // frame it, as the page chooses them after a night is chosen.
    NightMarks marks() const { return chartMarks(night_.buckets); }
    DefaultRange headOnPillowRange() const { return defaultRange(night_, marks()); }

    NightTotals totals() const;

private:
    static int entryBucket(const std::vector<std::string>& entries, int entry);

    RecordingReader reader_;
    std::vector<singlenight> nights_;
    ParsedNight night_;
    int startEntry_ = -1;
    int endEntry_ = -1;
    int rangeStart_ = 0;
    int rangeEnd_ = 0;
};

} // namespace dormivo
