/*
 * Helpers that read nights from a recording's text held in memory. listNightsInText collects every
 * night marker that scanMarkers finds, keeping their offsets and labels. ExtractNight cuts one
 * night's bytes out of the text, starting at its marker and ending where the next marker's line
 * begins. readNightFromText puts these together: it takes the night's date from its label and
 * parses the slice into a ParsedNight. Its nights list must come from listNightsInText on the same
 * text, because the offsets index into that text.
 */
#include "tests/support/NightText.h"

#include "analysis/NightParser.h"
#include "analysis/SampleDating.h"

#include <algorithm>
#include <cstring>

namespace dormivo {

std::vector<singlenight> listNightsInText(std::string_view fileText) {
    std::vector<singlenight> nights;
    bool stopped = false;
    scanMarkers(
        fileText.data(), fileText.size(), 0, true,
        [&](const singlenight& n) {
            // Returning true asks the scan to go on, so every marker in the text is kept.
            nights.push_back(n);
            return true;
        },
        nullptr, &stopped);
    return nights;
}

void ParseNight(std::string_view nightText, const LocalDateTime& nightDate, ParsedNight& out) {
    NightParser parser(out, nightDate);
    parser.feed(nightText.data(), nightText.data() + nightText.size());
    parser.finish();
}

std::optional<std::string_view>
ExtractNight(std::string_view fileText, const std::vector<singlenight>& nights, std::size_t index) {
    if (index >= nights.size())
        return std::nullopt;
    const auto size = static_cast<std::int64_t>(fileText.size());
    const std::int64_t begin = nights[index].markerOffset;
    if (begin < 0 || begin > size)
        return std::nullopt;
    std::int64_t end = size;
    if (index + 1 < nights.size()) {
        // The next marker's offset is clamped between begin and the text's size, so a marker out
        // of order gives an empty slice instead of a negative length.
        end = std::min(std::max(nights[index + 1].markerOffset, begin), size);
        // The night ends where the line of the next marker begins.
        const void* lf =
            memrchr(fileText.data() + begin, '\n', static_cast<std::size_t>(end - begin));
        // Example: if the next marker sits at offset 120 on a line that starts after a newline at
        // 100, end becomes 101. That keeps the line's start with the next night.
        if (lf)
            end = static_cast<const char*>(lf) - fileText.data() + 1;
    }
    return fileText.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
}

NightStatus readNightFromText(std::string_view fileText, const std::vector<singlenight>& nights,
                              std::size_t index, ParsedNight& out) {
    // Cleared first, so a failed read leaves no figures from an earlier night in out.
    out.clear();
    const auto text = ExtractNight(fileText, nights, index);
    if (!text) {
        out.status = NightStatus::NoSuchNight;
        return out.status;
    }
    const auto date = labelDate(nights[index].nightLabel);
    // A label whose date cannot be read gives InvalidLabelDate without parsing the night's text.
    if (!date) {
        out.status = NightStatus::InvalidLabelDate;
        return out.status;
    }
    ParseNight(*text, *date, out);
    return out.status;
}

} // namespace dormivo
