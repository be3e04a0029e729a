// The overview's reading of a recording, without a display.
#include "analysis/overview/OverviewWorker.h"
#include "tests/analysis/AnalysisFixtures.h"
#include "tools/report/Report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace dormivo {
namespace {

// Collects what the callbacks deliver, in call order, beside the returned outcome.
struct Outcome {
    OverviewOutcome outcome = OverviewOutcome::CannotRead;
    std::vector<OverviewNight> nights;
    std::vector<int> progress;
    int finishedCalls = 0;
};

// Runs the overview with a cancel flag that stays false, so the run goes to its end. The callbacks
// write into the local result through references, so they must not outlive this call.
Outcome overviewOf(const std::string& path) {
    Outcome run;
    const std::atomic<bool> cancelled{false};
    run.outcome =
        computeOverview(path, cancelled,
                        {.night = [&](const OverviewNight& n) { run.nights.push_back(n); },
                         .progress = [&](int percent) { run.progress.push_back(percent); },
                         .finished = [&](OverviewOutcome, std::size_t) { ++run.finishedCalls; }});
    return run;
}

// dormivo-report's per-night CSV, split into fields.
std::vector<std::vector<std::string>> reportRows(const std::string& path) {
    char* text = nullptr;
    std::size_t size = 0;
    // `open_memstream` grows a buffer as the report writes. `text` and `size` hold its contents
    // only after `fclose`, and the buffer must be freed once it is copied.
    std::FILE* out = open_memstream(&text, &size);
    // The report's error output is thrown away; only its return code is checked.
    std::FILE* err = std::fopen("/dev/null", "w");
    EXPECT_EQ(runReport({"--format", "csv", path}, out, err), kReportOk);
    std::fclose(out);
    std::fclose(err);
    std::istringstream lines(std::string(text, size));
    std::free(text);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(lines, line); // the header
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');)
            fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// Formats a present value with no decimals, rounded to the nearest whole number, and a missing one
// as "NA", the CSV's text for a missing figure.
template <typename T> std::string orNA(const std::optional<T>& value) {
    if (!value)
        return "NA";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(*value));
    return text;
}

// Compares each night field by field with the report's CSV columns: index, date, start, end, TAS,
// TPA and ER. The overview shows times in brackets and the CSV shows them bare, while an empty
// time stays empty in both.
TEST(Overview, FiguresAreTheReportsNightByNight) {
    for (const char* fixture : {"three_nights.gnf", "refused_and_empty.gnf"}) {
        SCOPED_TRACE(fixture);
        const std::string path = test::fixturePath(fixture);
        const Outcome run = overviewOf(path);
        const auto rows = reportRows(path);
        EXPECT_EQ(run.outcome, OverviewOutcome::Done);
        ASSERT_EQ(run.nights.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const OverviewNight& n = run.nights[i];
            const auto& row = rows[i];
            ASSERT_GE(row.size(), 7u);
            EXPECT_EQ(std::to_string(n.index), row[0]);
            EXPECT_EQ(n.date, row[1]);
            // The overview's times carry brackets that the CSV leaves out, so the CSV field is
            // wrapped before comparing, unless it is empty.
            EXPECT_EQ(n.figures.startTime, row[2].empty() ? "" : "[" + row[2] + "]");
            EXPECT_EQ(n.figures.endTime, row[3].empty() ? "" : "[" + row[3] + "]");
            EXPECT_EQ(std::to_string(n.shown.tas), row[4]);
            EXPECT_EQ(orNA(n.shown.tpa), row[5]);
            EXPECT_EQ(orNA(n.shown.er), row[6]);
        }
    }
}

TEST(Overview, RefusedAndEmptyNightsComeWithoutFigures) {
    const Outcome run = overviewOf(test::fixturePath("refused_and_empty.gnf"));
    ASSERT_EQ(run.nights.size(), 4u);
    // A night with an impossible label date or an empty record keeps its date text but has no
    // figures, so its ER shows "NA".
    const struct {
        NightStatus status;
        bool figures;
        const char* date;
        const char* er;
    } expected[] = {{NightStatus::Ok, true, "2013-06-01", "33%"},
                    {NightStatus::InvalidLabelDate, false, "2013-06-31", "NA"},
                    {NightStatus::EmptyRecord, false, "2013-07-01", "NA"},
                    {NightStatus::Ok, true, "2013-07-02", "50%"}};
    for (std::size_t i = 0; i < run.nights.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.nights[i].figures.status, expected[i].status);
        EXPECT_EQ(run.nights[i].hasFigures(), expected[i].figures);
        EXPECT_EQ(run.nights[i].date, expected[i].date);
        EXPECT_EQ(run.nights[i].texts.er, expected[i].er);
    }
    // `finished` comes once per run, and progress ends at 100.
    EXPECT_EQ(run.finishedCalls, 1);
    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.back(), 100);
}

TEST(Overview, WhatIsNoRegularFileCannotBeRead) {
    // The process id keeps the folder apart from other runs of the test.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dormivo-overview-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "pipe.gnf").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO without a writer would hold a blocking open forever.
    for (const std::string& path : {folder.string(), fifo, (folder / "missing.gnf").string()}) {
        const Outcome run = overviewOf(path);
        EXPECT_EQ(run.outcome, OverviewOutcome::CannotRead) << path;
        EXPECT_TRUE(run.nights.empty());
        EXPECT_EQ(run.finishedCalls, 1);
    }
    std::filesystem::remove_all(folder);
}

TEST(OverviewWorker, ACancelStopsTheRunAndTheNextRunReadsAll) {
    std::string text = "Remarks:many nights\r\n";
    // Two hundred nights, each on a valid date: months 1 to 8 and days 1 to 28. Each night has two
    // sample lines.
    for (int night = 0; night < 200; ++night) {
        char marker[64];
        std::snprintf(marker, sizeof marker, "TAMOSTART:[2013-%02d-%02d 22:00:00][1][1]\r\n",
                      night / 28 + 1, night % 28 + 1);
        text += marker;
        text += "[22:00:00]:[2][1f0][1]\r\n[22:00:30]:[0][1f0][1]\r\n";
    }
    const test::TempFile file(text);

    std::vector<std::size_t> seen;
    std::size_t cancelAt = 3;
    OverviewOutcome outcome{};
    std::size_t finishedWith = 0;
    // The night callback needs the worker, which does not exist when the callback is built, so the
    // pointer is set before `start`.
    OverviewWorker* self = nullptr;
    OverviewWorker worker({.night =
                               [&](const OverviewNight& n) {
                                   seen.push_back(n.index);
                                   // Cancelling from inside the third night's callback must stop
                                   // any further night, and `finished` then reports three nights.
                                   if (seen.size() == cancelAt)
                                       self->cancel();
                               },
                           .progress = {},
                           .finished =
                               [&](OverviewOutcome o, std::size_t nights) {
                                   outcome = o;
                                   finishedWith = nights;
                               }});
    self = &worker;
    worker.start(file.path());
    worker.wait();
    EXPECT_EQ(outcome, OverviewOutcome::Cancelled);
    EXPECT_EQ(seen, (std::vector<std::size_t>{0, 1, 2})) << "no night after the cancel";
    EXPECT_EQ(finishedWith, 3u);

    seen.clear();
    // After each push `seen` holds at least one night, so it never equals zero and this run is not
    // cancelled. The same worker is started again.
    cancelAt = 0;
    worker.start(file.path());
    worker.wait();
    EXPECT_EQ(outcome, OverviewOutcome::Done) << "a cancel holds for its own run only";
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_EQ(finishedWith, 200u);
}

} // namespace
} // namespace dormivo
