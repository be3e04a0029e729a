/*
 * Resets a night's bucket series and parsed result to their empty values. Also reads mask texts
 * and range entries back into numbers, and maps each NightStatus to the fixed text shown in its
 * place.
 */
#include "analysis/NightBuckets.h"

#include "platform/FixedTexts.h"

#include <charconv>

namespace dormivo {

void NightBuckets::clear() {
    snoreLevels.fill(-1);
    sensorMaskTexts.fill(MaskText{});
    actionStates.fill(-1);
    for (std::string& label : timeLabels)
        label.clear();
    bucketCount = 0;
    rangeStart = 0;
    rangeEnd = 0;
}

void ParsedNight::clear() {
    status = NightStatus::EmptyRecord;
    // Clears the buckets in place through NightBuckets::clear, so every slot, including those past
    // bucketCount, goes back to its empty value.
    buckets.clear();
    startEntries.clear();
    endEntries.clear();
}

int maskValue(const MaskText& text) {
    int value = 0;
    // Reads hex digits up to the first other character, normally the terminating zero. "1f" gives
    // 31, and an all-zero slot stops at once with 0.
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        value = value * 16 + digit;
    }
    return value;
}

std::string_view nightStatusMessage(NightStatus status) {
    switch (status) {
    case NightStatus::Ok:
        // Ok has nothing to show, so it gets an empty view.
        return {};
    case NightStatus::EmptyRecord:
        return fixed::kEmptyRecord;
    case NightStatus::InvalidLabelDate:
        return "The night's label holds no valid date.";
    case NightStatus::ReadFailed:
        return "The recording file could not be read.";
    case NightStatus::NoSuchNight:
        return "The recording holds no such night.";
    case NightStatus::RecordingChanged:
        return "The recording changed while it was read.";
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

int rangeEntryBucket(std::string_view entry) {
    const auto space = entry.rfind(' ');
    const std::string_view digits =
        space == std::string_view::npos ? entry : entry.substr(space + 1);
    int bucket = 0;
    // from_chars leaves bucket at 0 when no digits parse, as for an empty entry. "[22:31:40]
    // 17" gives 17.
    std::from_chars(digits.data(), digits.data() + digits.size(), bucket);
    return bucket;
}

} // namespace dormivo
