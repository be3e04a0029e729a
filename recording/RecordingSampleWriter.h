#pragma once

#include "link/SampleWriter.h"
#include "recording/RecordingFile.h"

#include <functional>

namespace dormivo {

// Lets the link worker append its sample lines to an open recording file.
// `refused` hears of a line the file did not take, on the worker's thread.
class RecordingSampleWriter final : public SampleWriter {
public:
    explicit RecordingSampleWriter(RecordingFile& file, std::function<void()> refused = {})
        : file_(file), refused_(std::move(refused)) {}

    bool writeSampleLine(std::uint8_t level, std::uint16_t mask, std::uint8_t action) override {
        const bool written = file_.writeSampleLine(level, mask, action);
        if (!written && refused_)
            refused_();
        return written;
    }

private:
    RecordingFile& file_;
    std::function<void()> refused_;
};

} // namespace dormivo
