/*
 * Checks the search for night markers ("TAMOSTART") in a whole text and in a stream read block by
 * block. listNightsInText gives each night's label and the offset of its marker. NightScanner
 * pulls bytes through a ByteSource callback that fills a buffer and returns the count, and hands
 * each night to a callback whose false return ends the scan. The streaming test checks the scanner
 * against listNightsInText for every fixture at many block sizes.
 */
#include "analysis/NightList.h"
#include "tests/analysis/AnalysisFixtures.h"
#include "tests/support/NightText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace dormivo {
namespace {

using namespace std::string_literals;

// Hands out `text` as a file would, as much as the reader asks for at a
// time; `position` tells how far it has been read.
ByteSource sourceOf(const std::string& text, std::size_t& position) {
    // The lambda holds text and position by reference, so both must outlive the source; the test
    // reads position afterwards to see how far the scanner pulled.
    return [&text, &position](char* into, std::size_t max) {
        // Caps the copy at what remains, so the source returns 0 once the text is used up.
        const std::size_t n = std::min(max, text.size() - position);
        std::memcpy(into, text.data() + position, n);
        position += n;
        return static_cast<std::ptrdiff_t>(n);
    };
}

std::vector<std::string> labelsIn(const std::vector<singlenight>& nights) {
    std::vector<std::string> labels;
    for (const auto& n : nights)
        labels.push_back(n.nightLabel);
    return labels;
}

TEST(NightList, ListsThreeNightsInFileOrderAfterTheRemarks) {
    const std::string text = test::readFixture("three_nights.gnf");
    const auto nights = listNightsInText(text);
    EXPECT_EQ(labelsIn(nights),
              (std::vector<std::string>{"[2013-05-07 22:30:15]", "[2013-05-08 22:10:00]",
                                        "[2013-05-09 23:00:00]"}));
    std::size_t from = 0;
    for (const auto& night : nights) {
        // Each search starts one past the previous marker, so the offsets must rise in file order
        // and match the successive finds.
        const auto expected = text.find("TAMOSTART", from);
        EXPECT_EQ(night.markerOffset, static_cast<std::int64_t>(expected));
        from = expected + 1;
    }
}

TEST(NightList, FindsMarkersWhereverTheyStand) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<singlenight> nights;
    };
    // The label starts one character past the marker, where the colon normally stands, and runs up
    // to 21 characters, cut by the end of the text or a zero byte. In the "search goes on" row the
    // label swallows the overlapping marker at offset 8, which is not reported. In the last row
    // the second offset is 31 header characters, plus CR LF and three zero bytes: 36.
    const Case cases[] = {
        {"no marker", "Remarks:x\r\n[22:00:00]:[1][1][1]\r\n", {}},
        {"marker within a line",
         "ab TAMOSTART:[2013-05-07 22:30:15][1][1]\r\n",
         {{"[2013-05-07 22:30:15]", 3}}},
        {"header at the very end, cut", "x\r\nTAMOSTART:[2013-05", {{"[2013-05", 3}}},
        {"bare marker at the very end", "x\r\nTAMOSTART", {{"", 3}}},
        {"part of a marker at the end", "x\r\nTAMOSTAR", {}},
        {"search goes on after the colon",
         "TAMOSTARTAMOSTART:[2013-05-07 22:30:15]",
         {{"MOSTART:[2013-05-07 2", 0}}},
        {"a zero byte ends a label", "TAMOSTART:[2013\0-05-07 22:30:15]"s, {{"[2013", 0}}},
        {"nights after zero bytes are found",
         "TAMOSTART:[2013-05-07 22:30:15]\r\n\0\0\0TAMOSTART:[2013-05-08 22:30:15]\r\n"s,
         {{"[2013-05-07 22:30:15]", 0}, {"[2013-05-08 22:30:15]", 36}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(listNightsInText(c.text), c.nights);
    }
}

// Markers and labels that straddle block boundaries are found as in one piece.
TEST(NightList, StreamingFindsTheSameNightsForAnyBlockSize) {
    const std::string fixtures[] = {"three_nights.gnf", "same_label.gnf", "bad_label.gnf",
                                    "midnight.gnf", "bucket_levels.gnf"};
    for (const auto& name : fixtures) {
        const std::string text = test::readFixture(name);
        const auto expected = listNightsInText(text);
        // Sizes from 1 byte up put block boundaries inside markers and labels at many different
        // points.
        for (const std::size_t block : {1u, 2u, 7u, 9u, 10u, 30u, 31u, 32u, 100u, 4096u}) {
            SCOPED_TRACE(name + " block " + std::to_string(block));
            std::size_t position = 0;
            const ByteSource source = sourceOf(text, position);
            std::vector<singlenight> nights;
            NightScanner scanner(block);
            ASSERT_TRUE(scanner.scan(source, [&](const singlenight& n) {
                nights.push_back(n);
                return true;
            }));
            EXPECT_EQ(nights, expected);
        }
    }
}

TEST(NightList, StreamingStopsWhenAsked) {
    const std::string text = test::readFixture("three_nights.gnf");
    std::size_t position = 0;
    const ByteSource source = sourceOf(text, position);
    std::vector<singlenight> nights;
    NightScanner scanner(64);
    // Returning false after the first night still lets scan return true; the position short of the
    // end shows that the rest of the source was not read.
    ASSERT_TRUE(scanner.scan(source, [&](const singlenight& n) {
        nights.push_back(n);
        return false;
    }));
    EXPECT_EQ(nights.size(), 1u);
    EXPECT_LT(position, text.size());
}

TEST(NightList, ReportsAFailingSource) {
    NightScanner scanner(64);
    // A source returning -1 makes scan report failure.
    EXPECT_FALSE(scanner.scan([](char*, std::size_t) { return std::ptrdiff_t{-1}; },
                              [](const singlenight&) { return true; }));
}

} // namespace
} // namespace dormivo
