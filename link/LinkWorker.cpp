/*
 * Runs the link as a loop: open a port, serve it until it fails, goes silent or is stopped, then
 * pause and open again. A failed open starts search rounds that write filler lines while
 * recording. Every wait is a 100 ms sleep between stop checks, and report() keeps linkConnected in
 * step with the listener's status.
 */
#include "link/LinkWorker.h"

#include "link/LinkShared.h"
#include "link/ParseFrames.h"
#include "link/SampleWriter.h"
#include "link/Sleeper.h"

namespace dormivo {

namespace {
// A filler line marks a sample taken without the device; readers count a
// level above 5 as neither snoring nor quiet.
constexpr std::uint8_t kFillerLevel = 8;
constexpr std::uint16_t kFillerMask = 0x0FFF;
constexpr std::uint8_t kFillerAction = 8;
} // namespace

LinkWorker::LinkWorker(LinkShared& shared, LinkListener& listener, SampleWriter& writer,
                       PortOpener& opener, std::vector<std::string> candidates, Sleeper& sleeper)
    : shared_(shared), listener_(listener), writer_(writer), opener_(opener),
      candidates_(std::move(candidates)), sleeper_(sleeper) {}

// A dropped port gets the pause and then one direct open; search rounds start again only when that
// open fails.
void LinkWorker::run() {
    bool opened = openPort();
    while (true) {
        if (!opened && !searchUntilOpen()) {
            break;
        }
        if (serveConnection() == Outcome::Stopped || !dropPause()) {
            break;
        }
        opened = openPort();
    }
    end();
}

bool LinkWorker::stopRequested() const {
    return shared_.linkStopRequested.load();
}

bool LinkWorker::openPort() {
    lastSearch_ = OpenDevicePort(shared_.portHandle, opener_, candidates_);
    return lastSearch_.opened;
}

// Each round reports NoPort afresh, waits 150 cycles (15 s), then tries every candidate once.
bool LinkWorker::searchUntilOpen() {
    while (true) {
        if (stopRequested()) {
            return false;
        }
        report(LinkState::NoPort);
        // The counter runs 0 to 10 and wraps, so filler lines go out at ticks 0, 11, ..., 143: 14
        // per round, the first at once.
        int fillerCounter = 0;
        for (int tick = 0; tick < kSearchTicks; ++tick) {
            if (stopRequested()) {
                return false;
            }
            if (fillerCounter == 0) {
                if (shared_.recordingActive.load()) {
                    writeLine(kFillerLevel, kFillerMask, kFillerAction);
                }
                fillerCounter = 1;
            } else if (fillerCounter == kFillerEveryTicks - 1) {
                fillerCounter = 0;
            } else {
                ++fillerCounter;
            }
            sleeper_.sleepMillis(kCycleMillis);
        }
        if (openPort()) {
            return true;
        }
    }
}

LinkWorker::Outcome LinkWorker::serveConnection() {
    if (stopRequested()) {
        return Outcome::Stopped;
    }
    // Flowing is reported as soon as serving begins, before any byte arrives.
    report(LinkState::Flowing);
    bool linkLost = false;
    int idleReads = 0;
    SerialPort& port = *shared_.portHandle;
    while (true) {
        if (stopRequested()) {
            return Outcome::Stopped;
        }
        rxBuffer_.fill(0);
        SerialPort::ReadResult got = port.read(rxBuffer_);
        if (!got.ok) {
            // One failure may be passing; a second read of nothing tells
            // whether the port still works.
            sleeper_.sleepMillis(kCycleMillis);
            if (stopRequested()) {
                return Outcome::Stopped;
            }
            // An empty span only checks the port; when that check succeeds, this cycle counts as
            // one idle read.
            got = port.read({});
            if (!got.ok) {
                return dropPort();
            }
        }
        // Whatever the read left queued is discarded, so each cycle parses only the bytes of its
        // own read.
        port.purge();
        if (got.bytes > 0) {
            ParseFrames(std::span(rxBuffer_).first(got.bytes), shared_, writer_, listener_);
            idleReads = 0;
            if (linkLost) {
                if (stopRequested()) {
                    return Outcome::Stopped;
                }
                report(LinkState::Flowing);
                linkLost = false;
            }
        } else {
            ++idleReads;
            // The link turns Silent after 31 empty reads in a row (3.1 s) and the port is given up
            // after 601 (about 60 s); any bytes reset the count.
            if (!linkLost && idleReads > kSilentAfterIdleReads) {
                if (!stopRequested()) {
                    report(LinkState::Silent);
                }
                linkLost = true;
            }
            if (idleReads > kDropAfterIdleReads) {
                return dropPort();
            }
        }
        sleeper_.sleepMillis(kCycleMillis);
    }
}

LinkWorker::Outcome LinkWorker::dropPort() {
    // The port closes even when stopping; clearing and reporting are then skipped, so Stopped from
    // end() stays the last report.
    shared_.portHandle.reset();
    if (stopRequested()) {
        return Outcome::Stopped;
    }
    shared_.liveSample.clear();
    listener_.liveSampleChanged();
    report(LinkState::NoPort);
    return Outcome::Dropped;
}

bool LinkWorker::dropPause() {
    // Slept in cycles so that a stop request ends the pause at once.
    for (int waited = 0; waited < kDropPauseMillis; waited += kCycleMillis) {
        if (stopRequested()) {
            return false;
        }
        sleeper_.sleepMillis(kCycleMillis);
    }
    // The pause is 50 sleeps of 100 ms; a stop set during the last sleep still ends the worker.
    return !stopRequested();
}

void LinkWorker::report(LinkState state) {
    // Only Flowing counts as connected, so Silent and NoPort both set linkConnected to 0.
    shared_.linkConnected.store(state == LinkState::Flowing ? 1 : 0);
    listener_.linkStatusChanged(
        {state, lastSearch_.opened ? OpenFailure::None : lastSearch_.failure, lastSearch_.port});
}

void LinkWorker::writeLine(std::uint8_t level, std::uint16_t mask, std::uint8_t action) {
    // This worker never clears the flag, so a single refused line stays visible to the page.
    if (!writer_.writeSampleLine(level, mask, action)) {
        shared_.sampleWriteFailed.store(true);
    }
}

void LinkWorker::end() {
    shared_.portHandle.reset();
    report(LinkState::Stopped);
}

} // namespace dormivo
