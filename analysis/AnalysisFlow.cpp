/*
 * Steers the analysis of one recording. load lists the nights, either through the index or from a
 * given list, and opens the reader. chooseNight or showReadNight then fills night_, and openNight
 * lays the whole night out before cutting it to the default range. Every later choice goes through
 * setStart or setEnd, which record an entry and its bucket, and then through refresh, which
 * rebuilds the totals and the chart request from view_.rangeStart and rangeEnd.
 */
#include "analysis/AnalysisFlow.h"

#include "analysis/DraggedRange.h"
#include "analysis/EnclosingRange.h"
#include "analysis/NightMarks.h"
#include "layout/CanvasRule.h"

namespace dormivo {

AnalysisFlow::AnalysisFlow(int chartClientWidth, IndexOptions index)
    : chartClientWidth_(chartClientWidth), index_(std::move(index)) {
    // night_ is only ever assigned over, never replaced, so this pointer stays on the buckets of
    // whichever night is shown later.
    view_.chart.night = &night_.buckets;
    // Only the first layout starts from kCanvasWidth; refresh then carries the width placeCanvas
    // returns from one choice to the next.
    view_.chart.canvasWidth = kCanvasWidth;
}

bool AnalysisFlow::load(const std::string& path) {
    clear();
    // The reader is opened only when the index opened, so a failed index leaves no file open.
    if (!index_.open(path) || !reader_.open(path)) {
        clear();
        return false;
    }
    nights_ = index_.nights();
    return true;
}

// The index is not consulted here; the given list stands in for what index_.nights() would give.
bool AnalysisFlow::load(const std::string& path, std::vector<singlenight> nights) {
    clear();
    if (!reader_.open(path))
        return false;
    nights_ = std::move(nights);
    return true;
}

void AnalysisFlow::clear() {
    nights_.clear();
    reader_.close();
}

void AnalysisFlow::release() {
    reader_.close();
}

// The loop stops at the first earlier night with the same label, because setting first ends the
// loop condition: with labels A, B, A and index 2, i = 0 matches, so first becomes 0.
const AnalysisView& AnalysisFlow::chooseNight(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(nights_.size());
    std::size_t first = listed ? static_cast<std::size_t>(index) : nights_.size();
    for (std::size_t i = 0; listed && i < first; ++i) {
        if (nights_[i].nightLabel == nights_[first].nightLabel)
            first = i;
    }
    view_.night = listed ? index : -1;
    // A listed night is read only when its header still stands, and so does the next night's,
    // which marks where it ends. A position outside the list skips this check and reaches
    // readNight with first equal to the list size.
    const bool stands =
        !listed || (reader_.headerStands(nights_[first]) &&
                    (first + 1 == nights_.size() || reader_.headerStands(nights_[first + 1])));
    if (stands) {
        view_.status = reader_.readNight(nights_, first, night_);
    } else {
        night_.clear();
        view_.status = NightStatus::RecordingChanged;
    }
    // Outside the list the label is empty, matching the emptied night.
    view_.chart.texts.night = listed ? nights_[first].nightLabel : std::string();
    return openNight();
}

const AnalysisView& AnalysisFlow::showReadNight(const singlenight& night,
                                                const ParsedNight& parsed) {
    // -1 because this night has no position in nights_.
    view_.night = -1;
    night_ = parsed;
    view_.status = parsed.status;
    view_.chart.texts.night = night.nightLabel;
    return openNight();
}

// The whole-night refresh comes first, without scrolling, so the range choices that follow start
// from the canvas width laid out for the whole night.
const AnalysisView& AnalysisFlow::openNight() {
    // The whole night across the chart from its first to its last entry ...
    setStart(night_.startEntries.empty() ? -1 : 0, std::nullopt);
    // With no End entries this gives -1, which entryBucket reads as bucket 0.
    setEnd(static_cast<int>(night_.endEntries.size()) - 1, std::nullopt);
    refresh(true, false);
    // ... then cut to the stretch with the head on the pillow.
    const DefaultRange range = defaultRange(night_, chartMarks(night_.buckets));
    chooseStart(range.startEntry);
    return chooseEnd(range.endEntry);
}

const AnalysisView& AnalysisFlow::chooseStart(int entry) {
    setStart(entry, std::nullopt);
    refresh(false, true);
    return view_;
}

const AnalysisView& AnalysisFlow::chooseEnd(int entry) {
    setEnd(entry, std::nullopt);
    refresh(false, true);
    return view_;
}

const AnalysisView& AnalysisFlow::chooseDragged(int fromBucket, int toBucket) {
    // A negative entry in the result leaves the view untouched through chooseEntries.
    return chooseEntries(
        draggedRange(night_.startEntries, night_.endEntries, fromBucket, toBucket));
}

const AnalysisView& AnalysisFlow::chooseAround(int firstBucket, int lastBucket) {
    return chooseEntries(
        enclosingRange(night_.startEntries, night_.endEntries, firstBucket, lastBucket));
}

const AnalysisView& AnalysisFlow::chooseEntries(const RangeEntries& range) {
    if (range.startEntry < 0 || range.endEntry < 0)
        return view_;
    chooseStart(range.startEntry);
    return chooseEnd(range.endEntry);
}

// The entries are -1 and the buckets are used as given. Two refreshes mirror a hand choice of
// Start and then End.
const AnalysisView& AnalysisFlow::chooseBuckets(int startBucket, int endBucket) {
    setStart(-1, startBucket);
    refresh(false, true);
    setEnd(-1, endBucket);
    refresh(false, true);
    return view_;
}

// Outside the list the bucket is 0. Inside it, the bucket is parsed back out of the entry's own
// text.
int AnalysisFlow::entryBucket(const std::vector<std::string>& entries, int entry) {
    if (entry < 0 || entry >= static_cast<int>(entries.size()))
        return 0;
    return rangeEntryBucket(entries[static_cast<std::size_t>(entry)]);
}

std::string AnalysisFlow::entryText(const std::vector<std::string>& entries, int entry) const {
    if (entry < 0 || entry >= static_cast<int>(entries.size()))
        return {};
    return entries[static_cast<std::size_t>(entry)];
}

namespace {

// A bucket given without an entry reads as an entry would show it.
std::string bucketEntry(const NightBuckets& buckets, int bucket) {
    // Expects bucket to index timeLabels; the result is the bucket's time label, four spaces and
    // the bucket number.
    return buckets.timeLabels[static_cast<std::size_t>(bucket)] + "    " + std::to_string(bucket);
}

} // namespace

void AnalysisFlow::setStart(int entry, std::optional<int> bucket) {
    view_.startEntry = entry;
    // A given bucket wins over the entry for both the bucket and the shown text.
    view_.rangeStart = bucket ? *bucket : entryBucket(night_.startEntries, entry);
    view_.chart.texts.start =
        bucket ? bucketEntry(night_.buckets, *bucket) : entryText(night_.startEntries, entry);
}

void AnalysisFlow::setEnd(int entry, std::optional<int> bucket) {
    view_.endEntry = entry;
    view_.rangeEnd = bucket ? *bucket : entryBucket(night_.endEntries, entry);
    view_.chart.texts.end =
        bucket ? bucketEntry(night_.buckets, *bucket) : entryText(night_.endEntries, entry);
}

void AnalysisFlow::refresh(bool wholeNight, bool scrollToRange) {
    NightBuckets& buckets = night_.buckets;
    // The range is written into the buckets too, so anything reading the chart's night pointer
    // sees the same range.
    buckets.rangeStart = view_.rangeStart;
    buckets.rangeEnd = view_.rangeEnd;
    view_.totals = ComputeNightTotals(buckets, view_.rangeStart, view_.rangeEnd);
    ChartRequest& chart = view_.chart;
    chart.rangeStart = view_.rangeStart;
    chart.rangeEnd = view_.rangeEnd;
    chart.texts.totals = totalsTexts(view_.totals);
    const CanvasPlacement placement =
        placeCanvas(chart.canvasWidth, chartClientWidth_, view_.rangeStart, view_.rangeEnd,
                    wholeNight, scrollToRange);
    chart.canvasWidth = placement.canvasWidth;
    // The chart keeps its scroll position when the choice does not move it.
    if (placement.scrollX)
        chart.scrollX = clampedScrollX(*placement.scrollX, chart.canvasWidth, chartClientWidth_);
    else
        chart.scrollX.reset();
}

} // namespace dormivo
