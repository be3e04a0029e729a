/*
 * Feeds one read's bytes through the frame scanner into the live sample, the recording and the
 * listener.
 */
#include "link/ParseFrames.h"

#include "link/FrameScanner.h"
#include "link/LinkListener.h"
#include "link/LinkShared.h"
#include "link/SampleWriter.h"

namespace dormivo {

bool ParseFrames(std::span<const std::uint8_t> received, LinkShared& shared, SampleWriter& writer,
                 LinkListener& listener) {
    // Earlier frames of the same read are dropped, so one read yields at most one sample line.
    const std::optional<FrameValues> frame = findLastFrame(received);
    if (!frame) {
        return false;
    }
    shared.liveSample.store(*frame);
    if (shared.recordingActive.load() &&
        !writer.writeSampleLine(frame->snoreLevel, frame->sensorMask, frame->actionState)) {
        shared.sampleWriteFailed.store(true);
    }
    if (!shared.linkStopRequested.load()) {
        listener.liveSampleChanged();
    }
    return true;
}

} // namespace dormivo
