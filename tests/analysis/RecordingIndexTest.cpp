// The night index: whatever happened to a recording or to its index since it
// was last opened, the nights and figures are those of a full read.
#include "analysis/RecordingIndex.h"
#include "analysis/AnalysisFlow.h"
#include "analysis/IndexCache.h"
#include "analysis/NightIndex.h"
#include "analysis/NightScan.h"
#include "analysis/NightSweep.h"
#include "analysis/ParallelNights.h"
#include "analysis/RecordingReader.h"
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace dormivo {

// Figures compared field by field, so that a failure names the field.
bool operator==(const NightFigures& a, const NightFigures& b) {
    // The operator lives in namespace dormivo, so the vector comparisons below find it by
    // argument-dependent lookup. Marks are compared only by their first and last mark, and
    // statistics by its own ==.
    return a.status == b.status && a.bucketCount == b.bucketCount &&
           a.marks.firstMark == b.marks.firstMark && a.marks.lastMark == b.marks.lastMark &&
           a.rangeStart == b.rangeStart && a.rangeEnd == b.rangeEnd && a.startTime == b.startTime &&
           a.endTime == b.endTime && a.totals.totalSnoringTime == b.totals.totalSnoringTime &&
           a.totals.actualSnoringTime == b.totals.actualSnoringTime &&
           a.totals.actionTime == b.totals.actionTime &&
           a.totals.supposableTime == b.totals.supposableTime &&
           a.totals.erPercent == b.totals.erPercent &&
           a.totals.totalsValid == b.totals.totalsValid && a.statistics == b.statistics;
}

namespace {

namespace fs = std::filesystem;

// A night of `buckets` samples every 30 s from 22:00:00 on day `day` of May
// 2013, snoring that the pillow answers every `every` buckets.
std::string night(int day, int buckets, int every = 7) {
    // The longest line written, a header of 39 bytes plus the terminator, fits in 64.
    char line[64];
    std::snprintf(line, sizeof line, "TAMOSTART:[2013-05-%02d 22:00:00][1][1]\r\n", day);
    std::string text = line;
    for (int i = 0; i < buckets; ++i) {
        // Seconds since midnight. For i = 120 this is 82800, or 23:00:00, and for i = 240 it is
        // 86400, which the % 24 turns into 00:00:00, so long nights run past midnight.
        const int s = 22 * 3600 + 30 * i;
        const bool snoring = i % every == 1;
        // With every = 7, bucket 1 prints [3][0][1], bucket 2 prints [0][0][1] and bucket 8 prints
        // [3][1f0][1]: level 3 on each snoring bucket, mask 1f0 from bucket 4 on, and action 1 on
        // the snoring bucket and the one after it.
        std::snprintf(line, sizeof line, "[%02d:%02d:%02d]:[%d][%x][%d]\r\n", s / 3600 % 24,
                      s / 60 % 60, s % 60, snoring ? 3 : 0, i > 3 ? 0x1f0 : 0,
                      snoring || i % every == 2 ? 1 : 0);
        text += line;
    }
    return text;
}

std::string threeNights() {
    // This gives nights of 7, 8 and 9 May with 40, 60 and 30 buckets, the second snoring every 5
    // buckets, after a 22-byte remarks line that comes before any marker.
    return "Remarks:three nights\r\n" + night(7, 40) + night(8, 60, 5) + night(9, 30);
}

void writeFile(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed at the end of this
    // statement; trunc replaces any old content.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void appendFile(const std::string& path, const std::string& bytes) {
    // The temporary stream closes the file at the end of the statement, so the next step sees the
    // appended bytes.
    std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}

// Writes over bytes in place, keeping the file.
void patchFile(const std::string& path, std::size_t at, const std::string& bytes) {
    // Opening with in and out together neither truncates nor creates the file, so the size stays
    // the same and only the bytes at `at` change.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    file << bytes;
}

// The nights and figures as the plain sequential reader finds them.
struct Reading {
    std::vector<singlenight> nights;
    std::vector<NightFigures> figures;
};

// This is the reference reading: each listed night is parsed in order and reduced with
// nightFigures. A failed open or listing is only an EXPECT, so the result may then be empty.
Reading fullRead(const std::string& path) {
    Reading r;
    RecordingReader reader;
    EXPECT_TRUE(reader.open(path));
    EXPECT_TRUE(reader.listNights(r.nights));
    ParsedNight parsed;
    for (std::size_t i = 0; i < r.nights.size(); ++i) {
        reader.readNight(r.nights, i, parsed);
        r.figures.push_back(nightFigures(parsed));
    }
    return r;
}

// When `kept` is given, the caller's index is opened and read, so its state can be examined
// afterwards; otherwise a throwaway index on `cacheFolder` is used.
Reading indexedRead(const std::string& path, const std::string& cacheFolder,
                    RecordingIndex* kept = nullptr) {
    IndexOptions options;
    options.folder = cacheFolder;
    RecordingIndex local(options);
    RecordingIndex& index = kept ? *kept : local;
    Reading r;
    EXPECT_TRUE(index.open(path));
    r.nights = index.nights();
    // The callback returns true to go on, so every night's figures are collected in the order
    // handed out.
    EXPECT_TRUE(index.allFigures([&](std::size_t, const NightFigures& f) {
        r.figures.push_back(f);
        return true;
    }));
    return r;
}

class Index : public testing::Test {
protected:
    void SetUp() override {
        // The pid and test name keep concurrent runs and different tests out of each other's
        // folders, and the remove_all clears anything left by an earlier run.
        root = fs::temp_directory_path() /
               ("dormivo-index-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "cache");
        recording = (root / "night.gnf").string();
        cache = (root / "cache").string();
    }
    void TearDown() override {
        // Write permission is restored first because one test makes the cache folder read-only,
        // and remove_all could not delete inside it otherwise.
        fs::permissions(root / "cache", fs::perms::owner_all);
        fs::remove_all(root);
    }

    void expectFullRead(const char* what) {
        const Reading full = fullRead(recording);
        const Reading indexed = indexedRead(recording, cache);
        EXPECT_EQ(indexed.nights, full.nights) << what;
        EXPECT_TRUE(indexed.figures == full.figures) << what;
    }

    fs::path root;
    std::string recording;
    std::string cache;
};

TEST_F(Index, WhateverHappenedToTheFileTheNightsAreThoseOfAFullRead) {
    struct Change {
        const char* name;
        std::function<void(const std::string& path, const fs::path& root)> apply;
    };
    const std::string base = threeNights();
    // The search starts at 30, past the first marker at 22, so it finds the second night's header.
    const std::size_t secondHeader = base.find("TAMOSTART", 30);
    const Change changes[] = {
        {"nothing", [](const std::string&, const fs::path&) {}},
        {"a night appended",
         [](const std::string& p, const fs::path&) { appendFile(p, night(10, 25)); }},
        {"samples appended to the last night",
         [](const std::string& p, const fs::path&) {
             // The last night's 30 buckets end at 22:14:30, so these two samples continue it
             // directly.
             appendFile(p, "[22:15:00]:[2][1f0][1]\r\n[22:15:30]:[0][1f0][0]\r\n");
         }},
        {"a marker cut in two by the end, then completed",
         [](const std::string& p, const fs::path& root) {
             // The file is indexed while it ends halfway through a marker, and then the marker and
             // a sample are completed after it.
             appendFile(p, "TAMOST");
             indexedRead(p, (root / "cache").string());
             appendFile(p, "ART:[2013-05-11 22:00:00][1][1]\r\n[22:00:00]:[1][1][0]\r\n");
         }},
        {"truncated",
         [](const std::string& p, const fs::path&) { fs::resize_file(p, fs::file_size(p) / 2); }},
        {"truncated, then other nights appended",
         [](const std::string& p, const fs::path&) {
             // By the line lengths above, 200 bytes end inside the seventh sample line of the
             // first night. The file becomes shorter than when it was indexed, and the new nights
             // follow a cut line.
             fs::resize_file(p, 200);
             appendFile(p, night(20, 80) + night(21, 90));
         }},
        {"replaced in place by another file of the same size",
         [base](const std::string& p, const fs::path&) {
             std::string other = base;
             // Both dates are 10 bytes, so the file keeps its size and only a label differs.
             other.replace(other.find("2013-05-08"), 10, "2014-06-09");
             writeFile(p, other);
         }},
        {"one byte of a middle header changed",
         [secondHeader](const std::string& p, const fs::path&) {
             // The O of the second TAMOSTART becomes X, so that marker no longer matches while the
             // size stays the same.
             patchFile(p, secondHeader + 3, "X");
         }},
        {"swapped with another recording's name",
         [](const std::string& p, const fs::path& root) {
             const fs::path other = root / "other.gnf";
             writeFile(other.string(), night(1, 50) + night(2, 50));
             // The other recording gets an index of its own before the swap, so the cache holds
             // entries for both names whose contents now belong to the other file.
             indexedRead(other.string(), (root / "cache").string());
             fs::rename(p, root / "swap.gnf");
             fs::rename(other, p);
             fs::rename(root / "swap.gnf", other);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The cache is emptied for each change, so each one starts from a single index built on
        // the unchanged base.
        fs::remove_all(root / "cache");
        fs::create_directories(root / "cache");
        writeFile(recording, base);
        indexedRead(recording, cache);
        change.apply(recording, root);
        expectFullRead(change.name);
        // And once more, from the index the first reading kept.
        expectFullRead(change.name);
    }
}

TEST_F(Index, AnIndexThatCannotBeReadOrIsNotThisVersionsIsReadAgainInSilence) {
    struct Damage {
        const char* name;
        std::function<void(const std::string& indexPath)> apply;
    };
    const Damage damages[] = {
        {"cut short", [](const std::string& i) { fs::resize_file(i, fs::file_size(i) - 9); }},
        {"one byte changed", [](const std::string& i) { patchFile(i, 40, "\x7f"); }},
        {"a future version",
         [](const std::string& i) {
             std::ifstream in(i, std::ios::binary);
             std::string bytes((std::istreambuf_iterator<char>(in)), {});
             bytes[20] = 99; // the version after the magic line
             writeFile(i, bytes);
         }},
        {"a folder in its place",
         [](const std::string& i) {
             fs::remove(i);
             fs::create_directory(i);
         }},
        {"empty", [](const std::string& i) { writeFile(i, ""); }},
    };
    // The store is used only to learn where the index of `recording` lies.
    const IndexCache store(cache);
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        fs::remove_all(root / "cache");
        fs::create_directories(root / "cache");
        writeFile(recording, threeNights());
        indexedRead(recording, cache);
        const std::string indexPath = store.indexPath(recording);
        ASSERT_TRUE(fs::exists(indexPath));
        damage.apply(indexPath);
        // A night is added after the damage, so trusting a stale index would give three nights
        // where the full read finds four.
        appendFile(recording, night(12, 20));
        expectFullRead(damage.name);
    }
}

TEST_F(Index, AFolderThatCannotBeWrittenOnlyCostsTheIndex) {
    writeFile(recording, threeNights());
    // Read and exec only: the folder can be listed but no index can be written into it.
    fs::permissions(root / "cache", fs::perms::owner_read | fs::perms::owner_exec);
    // Root ignores the permission bits, so the test cannot check anything there and is skipped.
    if (::access(cache.c_str(), W_OK) == 0)
        GTEST_SKIP() << "the folder stays writable for this user (root)";
    expectFullRead("a read-only cache folder");
    // The read has to succeed without leaving any index file behind.
    EXPECT_TRUE(fs::is_empty(root / "cache"));
}

TEST_F(Index, AppendedNightsAreTheOnlyBytesReadAgain) {
    std::string base = "Remarks:a month\r\n";
    for (int day = 1; day <= 20; ++day)
        base += night(day, 200);
    writeFile(recording, base);
    indexedRead(recording, cache);

    const std::string added = night(21, 200);
    appendFile(recording, added);
    IndexOptions options;
    options.folder = cache;
    RecordingIndex index(options);
    // This index starts from the one written for the 20 nights before the append.
    ASSERT_TRUE(index.open(recording));
    EXPECT_EQ(index.nights().size(), 21u);
    // The appended bytes, the bytes before the old end and its last header.
    EXPECT_LT(index.bytesRead(), static_cast<std::int64_t>(added.size()) + 2 * 4096 + 64);
    std::size_t worked = 0;
    ASSERT_TRUE(index.allFigures([](std::size_t, const NightFigures&) { return true; },
                                 {nullptr, [&](int) { ++worked; }}));
    EXPECT_EQ(worked, 1u) << "the new night: the old last night ends where it ended";

    RecordingIndex current(options);
    ASSERT_TRUE(current.open(recording));
    EXPECT_TRUE(current.wasCurrent());
    // A second open after the update finds the index current and reads little more than one
    // 4096-byte block.
    EXPECT_LT(current.bytesRead(), 4096 + 64);
}

TEST_F(Index, AFlowNeverShowsANightUnderAnotherNightsLabel) {
    writeFile(recording, threeNights());
    IndexOptions options;
    options.folder = cache;
    AnalysisFlow flow(1270, options);
    ASSERT_TRUE(flow.load(recording));
    ASSERT_EQ(flow.nights().size(), 3u);
    // Truncated and written anew with other nights while the screen is open.
    writeFile(recording, "Remarks:other\r\n" + night(20, 35) + night(21, 45) + night(22, 55));
    for (int chosen : {0, 1, 2}) {
        const AnalysisView& view = flow.chooseNight(chosen);
        // Reporting the change is allowed; what is not allowed is showing another night's buckets
        // under the old label.
        if (view.status == NightStatus::RecordingChanged)
            continue;
        EXPECT_EQ(view.status, NightStatus::Ok);
        // Whatever is shown is the night under the chosen label.
        const std::string label = flow.nights()[static_cast<std::size_t>(chosen)].nightLabel;
        const Reading full = fullRead(recording);
        bool found = false;
        for (std::size_t i = 0; i < full.nights.size(); ++i)
            found = found || (full.nights[i].nightLabel == label &&
                              full.figures[i].bucketCount == flow.night().buckets.bucketCount);
        EXPECT_TRUE(found) << chosen;
    }
    // There is no 9 May night any more, so the third choice has to report the change.
    EXPECT_EQ(flow.chooseNight(2).status, NightStatus::RecordingChanged);
    ASSERT_TRUE(flow.load(recording));
    // After a reload, index 2 is the night of 22 May with its 55 buckets.
    EXPECT_EQ(flow.chooseNight(2).status, NightStatus::Ok);
    EXPECT_EQ(flow.night().buckets.bucketCount, 55);
}

TEST(NightScan, AStretchedSearchFindsWhatOneSearchFinds) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded \0 in the fourth string, where a plain literal would end.
    // The strings hold overlapping markers such as TAMOSTARTAMOSTART, as well as markers cut off
    // at the end.
    const std::string tricky[] = {
        "no night at all"s,
        "TAMOSTART"s,
        "TAMOSTART:[2013-05-07"s,
        "xTAMOSTARTAMOSTART:[2013-05-07 22:00:00]\r\nTAMOSTART:[label\0cut]"s,
        "TAMOSTART:[2013-05-07 22:00:00]TAMOSTART:[2013-05-08 22:00:00]TAMOS"s,
        "....TAMOSTART:0123456789TAMOSTART:abcdefghijklmnopqrstuTAMOSTARTAMOSTARTAMOSTART"s,
    };
    for (std::string text : tricky) {
        // Markers at every offset against the stretches' edges.
        for (int pad = 0; pad < 12; ++pad) {
            // Leading dots shift the markers by 0 to 11 bytes, and up to 6 trailing T characters
            // add a marker prefix at the end.
            const std::string padded = std::string(static_cast<std::size_t>(pad), '.') + text +
                                       std::string(static_cast<std::size_t>(pad * 3 % 7), 'T');
            const test::TempFile file(padded);
            RecordingReader reader;
            ASSERT_TRUE(reader.open(file.path()));
            std::vector<singlenight> expected;
            ASSERT_TRUE(reader.listNights(expected));
            const int fd = ::open(file.path().c_str(), O_RDONLY);
            for (const std::int64_t stretch : {1, 3, 5, 8, 13}) {
                std::vector<singlenight> found;
                // Each stretch size, down to one byte, has to give exactly the list that the
                // reader's single scan gives.
                ASSERT_TRUE(scanNightsOfFile(fd, 0, static_cast<std::int64_t>(padded.size()), 4,
                                             found, stretch));
                EXPECT_EQ(found, expected) << text << " padded " << pad << ", stretch " << stretch;
            }
            ::close(fd);
        }
    }
}

TEST(NightSweep, StretchesGiveTheNightsAndFiguresOfOneReading) {
    using namespace std::string_literals;
    std::string month = "Remarks:a month\r\n";
    for (int day = 1; day <= 12; ++day)
        month += night(day, 20 + day * 9, 3 + day % 4);
    const std::string texts[] = {
        month,
        // Markers within one another's labels, where a stretch may begin.
        "TAMOSTARTAMOSTART:[2013-05-07 22:00:00]\r\n[22:00:00]:[1][1][0]\r\n"s + night(8, 30) +
            "TAMOSTART:[2013-05-09 22:00:00]TAMOSTART:[2013-05-10 22:00:00]\r\n" + night(11, 9),
        "no night at all"s,
    };
    for (const std::string& text : texts) {
        const test::TempFile file(text);
        const Reading full = fullRead(file.path());
        const int fd = ::open(file.path().c_str(), O_RDONLY);
        // The sizes range from one byte to 1 MiB, which is larger than any of the texts.
        for (const std::int64_t stretch : {1, 7, 31, 200, 1000, 1 << 20}) {
            std::vector<SweptNight> swept;
            ASSERT_TRUE(sweepNightsOfFile(fd, static_cast<std::int64_t>(text.size()), 4, swept,
                                          nullptr, {}, stretch));
            ASSERT_EQ(swept.size(), full.nights.size()) << "stretch " << stretch;
            for (std::size_t i = 0; i < swept.size(); ++i) {
                EXPECT_EQ(swept[i].night, full.nights[i]) << "stretch " << stretch << ", " << i;
                EXPECT_TRUE(swept[i].figures == full.figures[i])
                    << "stretch " << stretch << ", night " << i;
            }
        }
        // The flag is set before the sweep begins, so the sweep must return false rather than a
        // partial result.
        const std::atomic<bool> cancelled{true};
        std::vector<SweptNight> swept;
        EXPECT_FALSE(
            sweepNightsOfFile(fd, static_cast<std::int64_t>(text.size()), 2, swept, &cancelled))
            << "a cancelled sweep is no reading";
        ::close(fd);
    }
}

TEST(ParallelNights, NightsArriveInTheOrderAskedAsAloneTheyWouldBeRead) {
    std::string text = "Remarks:\r\n";
    // This builds 28 nights of 17 to 206 buckets, snoring every 3 to 7 buckets.
    for (int day = 1; day <= 28; ++day)
        text += night(day, 10 + day * 7, 3 + day % 5);
    const test::TempFile file(text);
    RecordingReader reader;
    ASSERT_TRUE(reader.open(file.path()));
    std::vector<singlenight> nights;
    ASSERT_TRUE(reader.listNights(nights));
    // The order is not ascending and begins with the last night, so handing the nights out as they
    // finish would fail the order check below.
    const std::vector<std::size_t> wanted = {27, 3, 4, 5, 0, 12, 26, 1, 2, 6, 7, 8, 9, 10, 11};
    std::vector<std::size_t> order;
    ASSERT_TRUE(readNightsInParallel(
        file.path(), nights, wanted, 3, [&](std::size_t index, const ParsedNight& parsed) {
            ParsedNight alone;
            // Each parallel result is compared with the sequential reader's parse of the same
            // night.
            reader.readNight(nights, index, alone);
            EXPECT_EQ(test::levelsOf(parsed.buckets), test::levelsOf(alone.buckets)) << index;
            EXPECT_EQ(parsed.endEntries, alone.endEntries);
            order.push_back(index);
            return true;
        }));
    EXPECT_EQ(order, wanted);

    std::size_t handedOn = 0;
    EXPECT_TRUE(
        readNightsInParallel(file.path(), nights, wanted, 3,
                             [&](std::size_t, const ParsedNight&) { return ++handedOn < 4; }));
    EXPECT_EQ(handedOn, 4u) << "stops when told";
    // A file that cannot be opened gives false.
    EXPECT_FALSE(readNightsInParallel("/nonexistent/night.gnf", nights, wanted, 2,
                                      [](std::size_t, const ParsedNight&) { return true; }));
}

} // namespace
} // namespace dormivo
