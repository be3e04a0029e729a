// dormivo-report --report on simulated nights, read back with pdfinfo and
// pdftotext: its pages and the rows of its table of nights.
#include "tests/analysis/AnalysisFixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace dormivo {
namespace {

namespace fs = std::filesystem;

// Path of the simulated recording of 30 nights, one on each date from 2013-05-01 to 2013-05-30,
// given at build time.
const std::string kMonth = DORMIVO_SIMULATED_MONTH;

// code stays -1 when popen fails or the process does not exit normally, so no case can mistake
// that for exit code 0.
struct Run {
    int code = -1;
    std::string out;
};

// Wraps the text in single quotes for the shell. Each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's turns into 'it'\''s'.
std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Joins the quoted parts into one shell line with stderr discarded, and reads stdout until fread
// returns 0.
Run run(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& part : command)
        line += quoted(part) + ' ';
    Run result;
    std::FILE* pipe = popen((line + "2>/dev/null").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, n);
    const int status = pclose(pipe);
    // A process ended by a signal gives -1 rather than a status number.
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Runs the report program built alongside the tests, with args after its path.
Run report(std::vector<std::string> args) {
    args.insert(args.begin(), DORMIVO_REPORT_PATH);
    return run(args);
}

// Reads pdfinfo's line such as "Pages:          3". stoi skips the spaces after the six letters,
// giving 3. It returns -1 when no such line appears, so a missing or broken PDF fails the page
// checks.
int pagesOf(const std::string& pdf) {
    std::istringstream info(run({"pdfinfo", pdf}).out);
    for (std::string line; std::getline(info, line);)
        if (line.rfind("Pages:", 0) == 0)
            return std::stoi(line.substr(6));
    return -1;
}

// -layout keeps each table row on one line of text, which rowsOf depends on. -f and -l limit the
// text to pages first to last, and "-" sends it to stdout.
std::string textOf(const std::string& pdf, int first = 0, int last = 0) {
    std::vector<std::string> command{"pdftotext", "-layout"};
    if (first > 0)
        command.insert(command.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    command.insert(command.end(), {pdf, "-"});
    // The fonts join f and i (ff, fl) into one glyph; its text is still "fi".
    std::string text = run(command).out;
    for (const auto& [ligature, letters] :
         {std::pair{"\xef\xac\x80", "ff"}, std::pair{"\xef\xac\x81", "fi"},
          std::pair{"\xef\xac\x82", "fl"}}) {
        // The search resumes where the replacement starts; the two ASCII letters put in cannot
        // begin another three-byte ligature.
        for (auto at = text.find(ligature); at != std::string::npos; at = text.find(ligature, at))
            text.replace(at, 3, letters);
    }
    return text;
}

// The table's rows: the lines that begin with a night's date.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(' ');
        // A row is a trimmed line that begins with "2013-", has a space after its ten-character
        // date and goes on past the time (as in "2013-05-01 22:33 …"). Only the year of the
        // simulated recordings is matched.
        if (start != std::string::npos && line.compare(start, 5, "2013-") == 0 &&
            line.size() > start + 16 && line[start + 10] == ' ')
            rows.push_back(line.substr(start));
    }
    return rows;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Each test writes into a folder of its own, named after a fresh temporary file with ".d" added.
// SetUp creates the folder and TearDown removes it with everything in it.
class ReportPdf : public ::testing::Test {
protected:
    std::string out(const char* name) const { return (dir / name).string(); }
    test::TempFile scratch{""}; // a name to make a folder of
    // scratch is declared before dir, so it is built first and its path is ready for this
    // initializer.
    fs::path dir = fs::path(scratch.path()).string() + ".d";
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
};

// Page 1 holds the summary, page 2 the chart and page 3 the table. With one night a date, row i is
// the night of 2013-05-(i+1): rows[10] is the 11th and rows[20] the 21st.
TEST_F(ReportPdf, AMonthOnAFirstPageAChartAndATableOfItsNights) {
    const std::string pdf = out("month.pdf");
    ASSERT_EQ(report({"--report", pdf, kMonth}).code, 0);
    EXPECT_EQ(pagesOf(pdf), 3);
    const std::string first = textOf(pdf, 1, 1);
    for (const char* part : {"Nights report", "simulated_30.gnf", "a month of simulated nights",
                             "2013-05-01 to 2013-05-30", "30 night(s) on 30 date(s)", "Printed:",
                             "Statistics of the period", "Nights with figures", "Page 1 of 3"})
        EXPECT_TRUE(contains(first, part)) << part << "\n" << first;
    EXPECT_TRUE(contains(textOf(pdf, 2, 2), "The nights of the period"));
    const std::string table = textOf(pdf, 3, 3);
    const auto rows = rowsOf(table);
    ASSERT_EQ(rows.size(), 30u) << table;
    EXPECT_EQ(rows.front().substr(0, 10), "2013-05-01");
    EXPECT_EQ(rows.back().substr(0, 10), "2013-05-30");
    EXPECT_TRUE(contains(rows[10], "no snoring the pillow answered")) << rows[10];
    EXPECT_TRUE(contains(rows[20], "Empty record!!")) << rows[20];
    EXPECT_TRUE(contains(table, "On the pillow"));
}

// Every case writes period.pdf again. The table page stays page 3 even with no night in it.
// --nights adds one page per night, so three nights give 3 + 3 = 6 pages.
TEST_F(ReportPdf, ThePeriodOfFromAndToAndEachNightsPage) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int pages;
        std::vector<std::string> firstAndLast; // dates of the table's rows
        std::size_t rows;
    };
    const Case cases[] = {
        {"three days",
         {"--from", "2013-05-10", "--to", "2013-05-12"},
         3,
         {"2013-05-10", "2013-05-12"},
         3},
        {"one night",
         {"--from", "2013-05-10", "--to", "2013-05-10"},
         3,
         {"2013-05-10", "2013-05-10"},
         1},
        {"from a day on", {"--from", "2013-05-29"}, 3, {"2013-05-29", "2013-05-30"}, 2},
        {"no night", {"--from", "2013-06-01", "--to", "2013-06-30"}, 3, {}, 0},
        {"each night's page",
         {"--from", "2013-05-10", "--to", "2013-05-12", "--nights"},
         6,
         {"2013-05-10", "2013-05-12"},
         3},
    };
    // The cases run in order, so the PDF left after the loop is the "each night's page" one, which
    // the checks below read.
    for (const Case& c : cases) {
        const std::string pdf = out("period.pdf");
        std::vector<std::string> args{"--report", pdf};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(kMonth);
        ASSERT_EQ(report(args).code, 0) << c.what;
        EXPECT_EQ(pagesOf(pdf), c.pages) << c.what;
        const auto rows = rowsOf(textOf(pdf, 3, 3));
        ASSERT_EQ(rows.size(), c.rows) << c.what;
        if (!rows.empty()) {
            EXPECT_EQ(rows.front().substr(0, 10), c.firstAndLast[0]) << c.what;
            EXPECT_EQ(rows.back().substr(0, 10), c.firstAndLast[1]) << c.what;
        } else {
            EXPECT_TRUE(contains(textOf(pdf, 3, 3), "No night lies in this period.")) << c.what;
        }
    }
    // The nights' pages follow in date order, each as Print prints it.
    const std::string nights = textOf(out("period.pdf"), 4, 6);
    // Reads pages 4 to 6 of the last case's PDF, the nights of 2013-05-10 to 2013-05-12.
    const auto at10 = nights.find("[2013-05-10");
    const auto at12 = nights.find("[2013-05-12");
    EXPECT_NE(at10, std::string::npos) << nights;
    EXPECT_LT(at10, at12);
    EXPECT_TRUE(contains(nights, "Total Actual Snoring Time")) << nights;
}

// On letter paper, 100 nights need at least three table pages. Each table page from page 3 on must
// repeat the column heading and its own "Page n of N", and the rows summed over all those pages
// must be 100.
TEST_F(ReportPdf, ATableOfManyNightsRunsOverPagesItsHeadingOnEach) {
    const std::string pdf = out("hundred.pdf");
    ASSERT_EQ(report({"--report", pdf, "--paper", "letter", DORMIVO_SIMULATED_100}).code, 0);
    EXPECT_TRUE(contains(run({"pdfinfo", pdf}).out, "letter"));
    const int pages = pagesOf(pdf);
    ASSERT_GE(pages, 5) << "a first page, the chart and three or more of the table";
    std::size_t rows = 0;
    for (int page = 3; page <= pages; ++page) {
        const std::string text = textOf(pdf, page, page);
        EXPECT_TRUE(contains(text, "On the pillow")) << page;
        EXPECT_TRUE(
            contains(text, "Page " + std::to_string(page) + " of " + std::to_string(pages)));
        rows += rowsOf(text).size();
    }
    EXPECT_EQ(rows, 100u);
}

TEST_F(ReportPdf, TheJournalsTagsStandBesideTheirNights) {
    const fs::path recording = dir / "tagged.gnf";
    // The journal is looked up next to the recording as the recording's path plus ".journal", so
    // the recording is copied into the test's folder first.
    fs::copy_file(kMonth, recording);
    std::ofstream(recording.string() + ".journal")
        << R"({"nights": [{"label": "[2013-05-03 22:00:00]", "tags": ["alcohol", "my own"]}]})";
    const std::string pdf = out("tagged.pdf");
    ASSERT_EQ(report({"--report", pdf, recording.string()}).code, 0);
    const auto rows = rowsOf(textOf(pdf, 3, 3));
    ASSERT_EQ(rows.size(), 30u);
    // The tagged label is the night of 2013-05-03, the third row. The built-in tag shows as
    // "Alcohol", and an own tag shows as it was written.
    EXPECT_TRUE(contains(rows[2], "Alcohol, my own")) << rows[2];
    EXPECT_FALSE(contains(rows[3], "Alcohol"));
    EXPECT_TRUE(contains(textOf(pdf, 1, 1), "Nights with “Alcohol”"));

    // A period without the tagged night compares by no tag.
    ASSERT_EQ(report({"--report", pdf, "--from", "2013-05-10", recording.string()}).code, 0);
    EXPECT_FALSE(contains(textOf(pdf, 1, 1), "Alcohol"));
}

// Misused options exit with 64, and a recording or output that cannot be opened exits with 2.
// After each case, x.pdf must not exist, so no run leaves a partial PDF behind.
TEST_F(ReportPdf, WhatCannotBeDoneIsRefusedAndNothingHalfWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {"standard input", {"--report", out("x.pdf"), "-"}, 64},
        {"--nights alone", {"--nights", kMonth}, 64},
        {"with --stats", {"--report", out("x.pdf"), "--stats", kMonth}, 64},
        {"with --night", {"--report", out("x.pdf"), "--night", "1", kMonth}, 64},
        {"a bad date", {"--report", out("x.pdf"), "--from", "2013-02-30", kMonth}, 64},
        {"no recording", {"--report", out("x.pdf"), out("none.gnf")}, 2},
        {"an unwritable place", {"--report", out("no/folder/x.pdf"), kMonth}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(report(c.args).code, c.code) << c.what;
        EXPECT_FALSE(fs::exists(out("x.pdf"))) << c.what;
    }
}

} // namespace
} // namespace dormivo
