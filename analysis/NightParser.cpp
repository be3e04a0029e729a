/*
 * Turns the lines of one night into fixed-length buckets plus the Start and End time entries. feed
 * receives chunks of whole lines, drops the first line as the header, finds the sample in each
 * further line and passes it to take. take dates the sample and either opens the next bucket or
 * merges it into the open one. When a bucket opens it may also add an entry. opened_,
 * bucketStart_, lastEntryTime_ and the two line counters carry this state between feeds. finish
 * must follow the last feed: only it adds the closing End entry and sets bucketCount and the
 * status.
 */
#include "analysis/NightParser.h"

#include "analysis/SampleLine.h"

#include <cstring>
#include <string>

namespace dormivo {

namespace {

// An entry is added only when a bucket opens at least this many sample seconds after the last
// entry. With the last entry at t = 0, a bucket opened at t = 290 gets none and one opened at t =
// 300 gets one.
constexpr std::int64_t kEntrySeconds = 300;

const char* findByte(const char* from, const char* end, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

} // namespace

NightParser::NightParser(ParsedNight& out, const LocalDateTime& nightDate)
    : out_(out), dating_(nightDate) {
    // A ParsedNight reused for another night starts without the previous night's buckets and
    // entries.
    out_.clear();
}

bool NightParser::feed(const char* begin, const char* end) {
    // Once the last bucket slot has been opened, every further chunk is refused unread.
    if (full_)
        return false;
    const char* p = begin;
    // The header is skipped once across all feeds. If the first chunk holds no line feed, the
    // whole chunk counts as header.
    if (!headerSkipped_) {
        headerSkipped_ = true;
        const char* lf = findByte(p, end, '\n');
        if (!lf)
            return true;
        p = lf + 1;
    }
    SampleLine sample;
    while (p < end) {
        const char* sampleEnd = nullptr;
        if (*p == '[') {
            // The usual case: a line that starts with its sample and ends right
            // after it, read without searching.
            if (readSampleLine(p, end, sample, &sampleEnd)) {
                if (!take(sample))
                    return false;
                // LF and CRLF endings right after the sample both move straight to the next line
                // without a search.
                if (sampleEnd < end && *sampleEnd == '\n') {
                    p = sampleEnd + 1;
                    continue;
                }
                if (end - sampleEnd >= 2 && sampleEnd[0] == '\r' && sampleEnd[1] == '\n') {
                    p = sampleEnd + 2;
                    continue;
                }
                p = sampleEnd;
            }
        } else {
            const char* lf = findByte(p, end, '\n');
            const char* lineEnd = lf ? lf : end;
            // Only the first kMaxLineExamined bytes are searched for '[' and read as a sample.
            // Anything later on a long line is never looked at.
            const char* limit = lineEnd - p > static_cast<std::ptrdiff_t>(kMaxLineExamined)
                                    ? p + kMaxLineExamined
                                    : lineEnd;
            const char* bracket = findByte(p, limit, '[');
            // A line whose bracketed text does not read as a sample is skipped, not treated as an
            // error.
            if (bracket && readSampleLine(bracket, limit, sample, &sampleEnd) && !take(sample))
                return false;
            p = lf ? lf + 1 : end;
            continue;
        }
        // Reached when the sample failed to read, or when text follows it on the line: the rest of
        // that line is skipped.
        const char* lf = findByte(p, end, '\n');
        p = lf ? lf + 1 : end;
    }
    return true;
}

bool NightParser::take(const SampleLine& sample) {
    std::int64_t t = 0;
    // A sample whose time cannot be formed is dropped, and reading goes on.
    if (!dating_.MakeSampleTime(sample.hour, sample.minute, sample.second, t))
        return true;
    // The first dated sample opens bucket 0 and always gets an entry, so both entry lists start at
    // bucket 0.
    if (opened_ == 0) {
        lastEntryTime_ = t;
        addEntry(sample.timeLabel, 0);
        open(0, sample, t);
    } else if (t - bucketStart_ >= kBucketSeconds) {
        if (t - lastEntryTime_ >= kEntrySeconds) {
            addEntry(sample.timeLabel, opened_);
            lastEntryTime_ = t;
        }
        open(opened_, sample, t);
    } else {
        merge(opened_ - 1, sample);
    }
    // take returns false exactly when this sample filled the last slot, which stops feed.
    full_ = opened_ >= kMaxBuckets;
    return !full_;
}

// The opening line's digits become the bucket's level and action. Resetting the counters starts
// the merge rule afresh, and opened_ = bucket + 1 makes later lines merge into this bucket.
void NightParser::open(int bucket, const SampleLine& sample, std::int64_t t) {
    NightBuckets& b = out_.buckets;
    b.snoreLevels[bucket] = sample.levelDigit - '0';
    b.sensorMaskTexts[bucket] = sample.maskText;
    b.actionStates[bucket] = sample.actionDigit - '0';
    b.timeLabels[bucket].assign(sample.timeLabel);
    bucketStart_ = t;
    linesAfterOpener_ = 0;
    snoringLines_ = 0;
    opened_ = bucket + 1;
}

void NightParser::merge(int bucket, const SampleLine& sample) {
    ++linesAfterOpener_;
    // The first bucket keeps the values of the line that opened it.
    if (bucket == 0)
        return;
    NightBuckets& b = out_.buckets;
    const bool snoring = sample.levelDigit != '0';
    // The rule chosen depends on the level of the bucket before this one, not on this bucket's own
    // opener.
    if (b.snoreLevels[bucket - 1] == 0) {
        // After a quiet bucket one snoring line is enough to mark this one.
        if (!snoring)
            return;
        b.snoreLevels[bucket] = sample.levelDigit - '0';
    } else {
        // After a snoring bucket this one stays snoring only while at least
        // half of its later lines snore.
        if (snoring)
            ++snoringLines_;
        // The opening line is not counted. With 3 later lines and 1 snoring: 1 < 3 / 2 = 1 is
        // false, so the bucket stays snoring. With 4 lines and 1 snoring: 1 < 2, so it drops to 0.
        // Enough snoring lines later on can raise it again.
        if (snoringLines_ < linesAfterOpener_ / 2)
            b.snoreLevels[bucket] = 0;
        else if (snoring)
            b.snoreLevels[bucket] = sample.levelDigit - '0';
    }
    // Mask and action always take the latest line's values.
    b.sensorMaskTexts[bucket] = sample.maskText;
    b.actionStates[bucket] = sample.actionDigit - '0';
    // The label the bucket was opened with has the same ten characters.
    std::memcpy(b.timeLabels[bucket].data(), sample.timeLabel.data(), sample.timeLabel.size());
}

// Each entry reads "label    bucket" and goes into both lists. finish later adds one more End
// entry, so the End list has one entry more than the Start list.
void NightParser::addEntry(std::string_view timeLabel, int bucket) {
    std::string entry(timeLabel);
    entry += "    ";
    entry += std::to_string(bucket);
    out_.startEntries.push_back(entry);
    out_.endEntries.push_back(std::move(entry));
}

void NightParser::finish() {
    // Without any opened bucket, the cleared buckets are left as they are.
    if (opened_ == 0) {
        out_.status = NightStatus::EmptyRecord;
        return;
    }
    const int last = opened_ - 1;
    out_.endEntries.push_back(out_.buckets.timeLabels[last] + "    " + std::to_string(last));
    out_.buckets.bucketCount = opened_;
    // The night opens on its whole range, 0 to its last bucket.
    out_.buckets.rangeStart = 0;
    out_.buckets.rangeEnd = last;
    out_.status = NightStatus::Ok;
}

} // namespace dormivo
