/*
 * Reads every night of a recording in one pass. The scanner reports each marker through onMarker
 * and every byte through onBytes. The bytes go through the LineFeeder as whole lines into the
 * NightParser of the current night. Each marker first closes the night before it, which reports
 * that night through onNight, and then begins the next. A single ParsedNight, parsed_, is refilled
 * for every wanted night, so what onNight receives holds only until the next night begins.
 */
#include "analysis/NightStream.h"

#include "analysis/NightParser.h"
#include "analysis/SampleDating.h"

#include <optional>

namespace dormivo {

NightStream::NightStream(std::size_t blockSize)
    : scanner_(blockSize), feeder_(kMaxLineExamined), parsed_(std::make_unique<ParsedNight>()) {}

bool NightStream::read(const ByteSource& source, const WantNight& want, const OnReadNight& onNight,
                       const StreamStretch& stretch) {
    // Engaged only while a wanted night with a readable label date is being read.
    std::optional<NightParser> parser;
    std::size_t begun = 0; // nights whose marker has been found
    singlenight current;
    bool wanted = false;
    bool stopped = false;
    const LineSink sink = [&](const char* begin, const char* end) {
        return parser->feed(begin, end);
    };
    // A night ends where the line of the next marker begins; only the last
    // one runs to the end of the stream.
    const auto close = [&](bool lastNight) {
        if (begun == 0)
            return true;
        if (!wanted)
            return onNight(begun - 1, current, nullptr);
        // A wanted night whose label date failed has no parser. It is reported with the
        // InvalidLabelDate status already stored in parsed_.
        if (parser) {
            feeder_.finish(lastNight, sink);
            parser->finish();
            parser.reset();
        }
        return onNight(begun - 1, current, parsed_.get());
    };
    const OnBytes onBytes = [&](const char* data, std::size_t size) {
        // Bytes before the first marker, and those of unwanted nights, are dropped.
        if (parser)
            feeder_.push(data, size, sink);
    };
    const OnNight onMarker = [&](const singlenight& found) {
        singlenight night = found;
        night.markerOffset += stretch.offset;
        const bool end = stretch.stopAt && night.markerOffset >= *stretch.stopAt;
        // close runs before the stop test, so the night before a stopping marker is always
        // reported. The night at that marker is never begun.
        if (!close(false) || end) {
            if (end && stretch.stoppedAt)
                *stretch.stoppedAt = night.markerOffset;
            stopped = true;
            return false;
        }
        current = night;
        wanted = want(begun++);
        if (!wanted)
            return true;
        if (const auto date = labelDate(night.nightLabel)) {
            // Clears any partial line left over from the previous night.
            feeder_.reset();
            parser.emplace(*parsed_, *date);
        } else {
            parsed_->clear();
            parsed_->status = NightStatus::InvalidLabelDate;
        }
        return true;
    };
    if (!scanner_.scan(source, onMarker, &onBytes))
        return false;
    // After a stop, the last begun night has already been closed.
    if (!stopped)
        close(true);
    return true;
}

} // namespace dormivo
