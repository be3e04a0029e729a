#pragma once

#include "analysis/NightBuckets.h"
#include "analysis/NightList.h"
#include "analysis/NightTotals.h"
#include "analysis/RecordingIndex.h"
#include "analysis/RecordingReader.h"

#include <optional>
#include <string>
#include <vector>

namespace dormivo {

struct RangeEntries;

// The texts the analysis page shows beside the chart, which its printed page
// repeats: the night's label, the Start and End entries of the range (Latin-1,
// as the file holds them) and the figures.
struct RangeTexts {
    std::string night;
    std::string start;
    std::string end;
    TotalsTexts totals;
};

// What the night chart is asked to show after a choice: the night with its
// range, laid out over a canvas of canvasWidth pixels, scrolled to scrollX
// when the choice moved the range (otherwise it stays where it is), and the
// texts of its printed page. `night` points into the flow that made the
// request and holds the range as well.
struct ChartRequest {
    const NightBuckets* night = nullptr;
    int rangeStart = 0;
    int rangeEnd = 0;
    int canvasWidth = 0;
    std::optional<int> scrollX;
    RangeTexts texts;
};

// The analysis after the user's last choice.
struct AnalysisView {
    int night = -1; // the chosen position in the night list, -1 for none
    NightStatus status = NightStatus::NoSuchNight;
    int startEntry = -1; // chosen entries, -1 where none is chosen
    int endEntry = -1;
    int rangeStart = 0;
    int rangeEnd = 0;
    NightTotals totals;
    ChartRequest chart;
};

// The analysis of one recording as the user steers it: the file's nights, the
// chosen night in 30-second buckets with its Start and End entries, the range,
// its figures and what the chart must draw. The analysis page, the pictures
// and pages of dormivo-report and whatever else shows a night take every
// choice through here, so they agree to the pixel.
//
// A chosen night opens on its default range: the whole night is laid out
// first, then its Start and End entries are cut to the stretch with the head
// on the pillow, each as a hand choice would be. Every choice after that moves
// one end of the range, spreads the range over the chart's width and scrolls
// to it.
class AnalysisFlow {
public:
    // The chart's visible width, over which a chosen range is spread; the
    // nights are listed through the recording's night index.
    explicit AnalysisFlow(int chartClientWidth, IndexOptions index = {});
    void setChartClientWidth(int width) { chartClientWidth_ = width; }

    // Lists the nights of a regular file, opened for reading only; none is
    // chosen yet. False when it is missing, unreadable or not a regular file
    // (a folder, a FIFO, a device): the list is then empty.
    bool load(const std::string& path);
    // The same with the nights found elsewhere (the last night found from the
    // end of the file, or the nights up to the one after the wanted one).
    bool load(const std::string& path, std::vector<singlenight> nights);
    // No file, no nights.
    void clear();
    // The file is let go until the next load; the list stays.
    void release();

    const std::vector<singlenight>& nights() const { return nights_; }

    // Chooses the night at a position of the list, as the night selector
    // does: the first night with that label is read (two nights of one label
    // both show the first). A position outside the list empties the night.
    // A night whose marker and label are no longer where the list found them
    // (nor the next night's, where it ends) is not read: the status says the
    // recording changed, and its nights must be listed again.
    const AnalysisView& chooseNight(int index);
    // A night read elsewhere (from a stream, which cannot be read twice) in
    // place of a night of the list; it opens on its default range as a chosen
    // night does.
    const AnalysisView& showReadNight(const singlenight& night, const ParsedNight& parsed);
    // A chosen entry of the Start or End list; -1 (none chosen) reads as
    // bucket 0.
    const AnalysisView& chooseStart(int entry);
    const AnalysisView& chooseEnd(int entry);
    // A drag across the chart between two buckets: the nearest Start and End
    // entries, chosen one after the other. Nothing changes when a list is empty.
    const AnalysisView& chooseDragged(int fromBucket, int toBucket);
    // The nearest Start and End entries that hold the buckets first .. last
    // (an event of the night), chosen one after the other. Nothing changes
    // when a list is empty.
    const AnalysisView& chooseAround(int firstBucket, int lastBucket);
    // Two buckets given in place of entries (dormivo-report --range), chosen
    // as Start and then End.
    const AnalysisView& chooseBuckets(int startBucket, int endBucket);

    const AnalysisView& view() const { return view_; }
    const ParsedNight& night() const { return night_; }
    const std::vector<std::string>& startEntries() const { return night_.startEntries; }
    const std::vector<std::string>& endEntries() const { return night_.endEntries; }
    // Bytes of the recording read since the last load: listing and nights.
    std::int64_t bytesRead() const { return index_.bytesRead() + reader_.bytesRead(); }

private:
    static int entryBucket(const std::vector<std::string>& entries, int entry);
    std::string entryText(const std::vector<std::string>& entries, int entry) const;
    void setStart(int entry, std::optional<int> bucket);
    void setEnd(int entry, std::optional<int> bucket);
    // Recomputes the figures and the chart request after the range changed.
    void refresh(bool wholeNight, bool scrollToRange);
    // Start and then End, unless a list was empty (an entry below 0).
    const AnalysisView& chooseEntries(const RangeEntries& range);
    // The steps after a night was read: the whole night, then its default range.
    const AnalysisView& openNight();

    int chartClientWidth_;
    RecordingIndex index_;
    RecordingReader reader_;
    std::vector<singlenight> nights_;
    ParsedNight night_;
    AnalysisView view_;
};

} // namespace dormivo
