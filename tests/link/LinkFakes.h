#pragma once

#include "link/FrameScanner.h"
#include "link/LinkListener.h"
#include "link/LinkShared.h"
#include "link/SampleWriter.h"
#include "link/SerialPort.h"
#include "link/Sleeper.h"

#include "platform/Clock.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dormivo::test {

// What the simulated pillow does from a moment on (until the next change).
enum class DeviceMode { Absent, Silent, Streaming };

// The values the streaming device sends at a moment, so a test can tell
// which read a sample line came from.
inline FrameValues frameAt(std::int64_t ms) {
    FrameValues v;
    v.snoreLevel = static_cast<std::uint8_t>((ms / 100) % 6);
    v.sensorMask = static_cast<std::uint16_t>(0x0F0 + (ms / 100) % 16);
    v.actionState = static_cast<std::uint8_t>((ms / 100) % 3);
    v.auxByte6 = 0x11;
    v.auxByte7 = 0x22;
    return v;
}

// A pillow on a timeline of modes, driven by a manual clock. Ports opened on
// it read what the device does at the moment of the read.
class FakeDevice {
public:
    FakeDevice(const Clock& clock, std::map<std::int64_t, DeviceMode> timeline)
        : clock_(clock), timeline_(std::move(timeline)) {}

    DeviceMode mode() const {
        auto it = timeline_.upper_bound(clock_.nowMillis());
        return it == timeline_.begin() ? DeviceMode::Absent : std::prev(it)->second;
    }
    std::int64_t now() const { return clock_.nowMillis(); }

    std::vector<std::int64_t> opens;
    std::vector<std::int64_t> closes;
    int livePorts = 0;
    int reads = 0;
    int purges = 0;

private:
    const Clock& clock_;
    std::map<std::int64_t, DeviceMode> timeline_;
};

class FakePort final : public SerialPort {
public:
    explicit FakePort(FakeDevice& device) : device_(device) {
        device_.opens.push_back(device_.now());
        ++device_.livePorts;
    }
    ~FakePort() override {
        device_.closes.push_back(device_.now());
        --device_.livePorts;
    }
    ReadResult read(std::span<std::uint8_t> buffer) override {
        ++device_.reads;
        switch (device_.mode()) {
        case DeviceMode::Absent:
            return {false, 0};
        case DeviceMode::Silent:
            return {true, 0};
        case DeviceMode::Streaming:
            break;
        }
        if (buffer.size() < kFrameSize) {
            return {true, 0};
        }
        const auto bytes = encodeFrame(frameAt(device_.now()));
        std::copy(bytes.begin(), bytes.end(), buffer.begin());
        return {true, bytes.size()};
    }
    void purge() override { ++device_.purges; }

private:
    FakeDevice& device_;
};

// Opens the device under one name; every other name is missing.
class FakeOpener final : public PortOpener {
public:
    FakeOpener(FakeDevice& device, std::string name) : device_(device), name_(std::move(name)) {}
    PortOpenResult open(const std::string& name) override {
        attempts.push_back(name);
        if (auto refused = refusals.find(name); refused != refusals.end()) {
            return {nullptr, refused->second};
        }
        if (name != name_ || device_.mode() == DeviceMode::Absent) {
            return {nullptr, OpenFailure::Missing};
        }
        return {std::make_unique<FakePort>(device_), OpenFailure::None};
    }
    std::vector<std::string> attempts;
    // Names that fail with the given reason whatever the device does.
    std::map<std::string, OpenFailure> refusals;

private:
    FakeDevice& device_;
    std::string name_;
};

// Moves the manual clock instead of sleeping; sets linkStopRequested once the
// clock reaches the stop moment.
class FakeSleeper final : public Sleeper {
public:
    FakeSleeper(ManualClock& clock, LinkShared& shared, std::int64_t stopAtMs)
        : clock_(clock), shared_(shared), stopAtMs_(stopAtMs) {}
    void sleepMillis(int milliseconds) override {
        clock_.advanceMillis(milliseconds);
        if (clock_.nowMillis() >= stopAtMs_) {
            shared_.linkStopRequested.store(true);
        }
    }

private:
    ManualClock& clock_;
    LinkShared& shared_;
    std::int64_t stopAtMs_;
};

struct ListenerCall {
    std::int64_t ms;
    std::optional<LinkStatus> status; // none: the live sample changed
};

class RecordingListener final : public LinkListener {
public:
    explicit RecordingListener(const Clock& clock) : clock_(clock) {}
    void linkStatusChanged(const LinkStatus& status) override {
        calls.push_back({clock_.nowMillis(), status});
    }
    void liveSampleChanged() override { calls.push_back({clock_.nowMillis(), std::nullopt}); }

    // The states in turn, a repeated report of the same state counted once.
    std::vector<LinkState> stateChanges() const {
        std::vector<LinkState> changes;
        for (const ListenerCall& c : calls) {
            if (c.status && (changes.empty() || changes.back() != c.status->state)) {
                changes.push_back(c.status->state);
            }
        }
        return changes;
    }
    // The moment of the first report of `state` from `fromMs` on, or -1.
    std::int64_t firstReport(LinkState state, std::int64_t fromMs) const {
        for (const ListenerCall& c : calls) {
            if (c.status && c.status->state == state && c.ms >= fromMs) {
                return c.ms;
            }
        }
        return -1;
    }
    std::int64_t firstSampleChange(std::int64_t fromMs) const {
        for (const ListenerCall& c : calls) {
            if (!c.status && c.ms >= fromMs) {
                return c.ms;
            }
        }
        return -1;
    }
    std::optional<LinkStatus> lastStatus() const {
        for (auto c = calls.rbegin(); c != calls.rend(); ++c) {
            if (c->status) {
                return c->status;
            }
        }
        return std::nullopt;
    }

    std::vector<ListenerCall> calls;

private:
    const Clock& clock_;
};

struct WrittenLine {
    std::int64_t ms;
    int level;
    int mask;
    int action;
    friend bool operator==(const WrittenLine&, const WrittenLine&) = default;
};

class RecordingWriter final : public SampleWriter {
public:
    explicit RecordingWriter(const Clock& clock) : clock_(clock) {}
    bool writeSampleLine(std::uint8_t level, std::uint16_t mask, std::uint8_t action) override {
        lines.push_back({clock_.nowMillis(), level, mask, action});
        return accepts;
    }
    std::vector<WrittenLine> lines;
    bool accepts = true;

private:
    const Clock& clock_;
};

} // namespace dormivo::test
