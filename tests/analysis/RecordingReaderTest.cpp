/*
 * Checks that RecordingReader, reading a recording file in blocks, lists and parses the same
 * nights as listNightsInText and readNightFromText give on the whole text in memory. It does so
 * for one night at a time and for a single readNights pass. It also covers a filter that picks
 * which nights are parsed, a callback that ends the pass early, and lines far longer than a read
 * block. It also covers a missing file, a night index past the end, a file that grows after
 * listing, and a pipe that can be read only once.
 */
#include "analysis/RecordingReader.h"
#include "tests/analysis/AnalysisFixtures.h"
#include "tests/support/NightText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace dormivo {
namespace {

// Each field gets its own EXPECT, so a mismatch names the field that differs.
void expectSameNight(const ParsedNight& a, const ParsedNight& b) {
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.startEntries, b.startEntries);
    EXPECT_EQ(a.endEntries, b.endEntries);
    EXPECT_EQ(a.buckets.bucketCount, b.buckets.bucketCount);
    EXPECT_EQ(a.buckets.snoreLevels, b.buckets.snoreLevels);
    EXPECT_EQ(a.buckets.sensorMaskTexts, b.buckets.sensorMaskTexts);
    EXPECT_EQ(a.buckets.actionStates, b.buckets.actionStates);
    EXPECT_EQ(a.buckets.timeLabels, b.buckets.timeLabels);
}

// The file is read in blocks and a night on its own; the result is what the
// whole text in memory gives.
TEST(RecordingReader, ReadsFilesAsTheirTextInMemory) {
    const char* fixtures[] = {"three_nights.gnf",    "same_label.gnf", "bucket_cap.gnf",
                              "per_second.gnf",      "gap.gnf",        "midnight.gnf",
                              "bucket_levels.gnf",   "malformed.gnf",  "bad_label.gnf",
                              "on_pillow_to_end.gnf"};
    for (const std::string name : fixtures) {
        SCOPED_TRACE(name);
        const std::string text = test::readFixture(name);
        const auto expectedNights = listNightsInText(text);
        RecordingReader reader;
        ASSERT_TRUE(reader.open(test::fixturePath(name)));
        std::vector<singlenight> nights;
        ASSERT_TRUE(reader.listNights(nights));
        // This is an ASSERT because the night indexes used below depend on the lists being equal.
        ASSERT_EQ(nights, expectedNights);
        for (std::size_t i = 0; i < nights.size(); ++i) {
            SCOPED_TRACE(i);
            ParsedNight fromFile;
            ParsedNight fromText;
            reader.readNight(nights, i, fromFile);
            readNightFromText(text, nights, i, fromText);
            expectSameNight(fromFile, fromText);
        }
        // All nights in one pass.
        std::size_t count = 0;
        // The filter accepts every night, so each callback should get a parsed night, with indexes
        // running from 0 in order.
        ASSERT_TRUE(reader.readNights(
            [](std::size_t) { return true; },
            [&](std::size_t index, const singlenight& night, const ParsedNight* parsed) {
                SCOPED_TRACE(index);
                EXPECT_EQ(index, count++);
                EXPECT_EQ(night, nights[index]);
                ParsedNight fromText;
                readNightFromText(text, nights, index, fromText);
                EXPECT_NE(parsed, nullptr);
                if (parsed)
                    expectSameNight(*parsed, fromText);
                return true;
            }));
        EXPECT_EQ(count, nights.size());
    }
}

TEST(RecordingReader, ReadsOnlyTheWantedNightsAndStopsWhenAsked) {
    RecordingReader reader;
    ASSERT_TRUE(reader.open(test::fixturePath("three_nights.gnf")));
    std::vector<std::size_t> seen;
    std::vector<bool> parsed;
    ASSERT_TRUE(
        reader.readNights([](std::size_t index) { return index == 1; },
                          [&](std::size_t index, const singlenight&, const ParsedNight* night) {
                              seen.push_back(index);
                              parsed.push_back(night != nullptr);
                              // The filter parses only night 1, so night 0 arrives with a null
                              // pointer. Returning false after night 1 ends the pass before night
                              // 2.
                              return index < 1;
                          }));
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(parsed, (std::vector<bool>{false, true}));
}

using test::TempFile;

TEST(RecordingReader, HandlesLinesLongerThanItsBlocks) {
    const std::string header = "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // Each case holds a 3 MiB run with no line end, or lines ended by a bare CR, so a line has to
    // span many read blocks.
    const Case cases[] = {
        {"a huge line between samples", header + "[22:00:00]:[1][1][0]\r\n" +
                                            std::string(3 << 20, 'x') +
                                            "[22:00:30]:[2][1][0]\r\n[22:01:00]:[3][1][0]\r\n"},
        {"a huge header line", "TAMOSTART:[2013-05-07 22:00:00]" + std::string(3 << 20, 'y') +
                                   "\r\n[22:00:00]:[1][1][0]\r\n"},
        {"a night without line feeds", header + std::string(3 << 20, '[')},
        {"CR line ends", "TAMOSTART:[2013-05-07 22:00:00][1][1]\r[22:00:00]:[1][1][0]\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFile file(c.text);
        RecordingReader reader;
        ASSERT_TRUE(reader.open(file.path()));
        std::vector<singlenight> nights;
        ASSERT_TRUE(reader.listNights(nights));
        ASSERT_EQ(nights.size(), 1u);
        ParsedNight fromFile;
        ParsedNight fromText;
        reader.readNight(nights, 0, fromFile);
        readNightFromText(c.text, nights, 0, fromText);
        expectSameNight(fromFile, fromText);
        bool read = false;
        ASSERT_TRUE(reader.readNights([](std::size_t) { return true; },
                                      [&](std::size_t, const singlenight&, const ParsedNight* n) {
                                          read = n != nullptr;
                                          if (n)
                                              expectSameNight(*n, fromText);
                                          return true;
                                      }));
        EXPECT_TRUE(read);
    }
}

TEST(RecordingReader, RefusesWhatItCannotRead) {
    RecordingReader reader;
    EXPECT_FALSE(reader.open("/nonexistent/dormivo/test.gnf"));
    std::vector<singlenight> nights;
    EXPECT_FALSE(reader.listNights(nights));

    ASSERT_TRUE(reader.open(test::fixturePath("three_nights.gnf")));
    ASSERT_TRUE(reader.listNights(nights));
    ParsedNight night;
    // An index equal to the count is one past the end, so the call gives NoSuchNight and leaves
    // the night empty.
    EXPECT_EQ(reader.readNight(nights, nights.size(), night), NightStatus::NoSuchNight);
    EXPECT_EQ(night.buckets.bucketCount, 0);
}

TEST(RecordingReader, ReadsTheNightsOfAFileThatGrew) {
    const TempFile file("TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n[22:00:00]:[1][1][0]\r\n");
    RecordingReader reader;
    ASSERT_TRUE(reader.open(file.path()));
    std::vector<singlenight> nights;
    ASSERT_TRUE(reader.listNights(nights));
    ASSERT_EQ(nights.size(), 1u);
    // The sample is appended after listing, and readNight then counts 2 buckets, so it reads the
    // file as it stands now.
    std::ofstream(file.path(), std::ios::binary | std::ios::app) << "[22:00:30]:[2][1][0]\r\n";
    ParsedNight night;
    EXPECT_EQ(reader.readNight(nights, 0, night), NightStatus::Ok);
    EXPECT_EQ(night.buckets.bucketCount, 2);
}

// A pipe gives its nights once: a second pass, or a night read on its own,
// fails rather than answer from nothing.
TEST(RecordingReader, ReadsAStreamOnceAsItComes) {
    const std::string text = test::readFixture("three_nights.gnf");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The whole fixture must fit the pipe buffer, so that the write completes before anything
    // reads the pipe.
    ASSERT_LT(text.size(), 65536u) << "the fixture must fit the pipe's buffer";
    ASSERT_EQ(write(pipeEnds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    // Closing the write end lets the reader see the end of the stream after the last byte.
    close(pipeEnds[1]);

    RecordingReader reader;
    ASSERT_TRUE(reader.openDescriptor(pipeEnds[0]));
    close(pipeEnds[0]);
    EXPECT_TRUE(reader.isStream());
    std::vector<singlenight> nights;
    ASSERT_TRUE(reader.listNights(nights));
    EXPECT_EQ(nights, listNightsInText(text));
    std::vector<singlenight> again;
    // The bytes are already used up, so a second listing has to fail.
    EXPECT_FALSE(reader.listNights(again));
    ParsedNight night;
    // A single night cannot be read again from a pipe, so the call gives ReadFailed.
    EXPECT_EQ(reader.readNight(nights, 0, night), NightStatus::ReadFailed);
}

} // namespace
} // namespace dormivo
