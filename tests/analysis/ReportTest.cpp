/*
 * Tests the report tool end to end through runReportCollecting. The tests cover option parsing,
 * usage and open errors with their exit codes, text, CSV and JSON output against golden files or
 * expected text, the night list, single-night bucket series, given ranges and label escaping. Each
 * test runs the report once in-process and checks its exit code, standard output and standard
 * error together. Fixture paths come from test::fixturePath, so the printed file name is swapped
 * for a bare one before comparing.
 */
#include "tools/report/Report.h"
#include "tests/analysis/AnalysisFixtures.h"
#include "tests/analysis/ReportRun.h"
#include "tools/report/ReportOptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace dormivo {
namespace {

using Args = std::vector<std::string>;

using Outcome = test::ReportOutcome;

Outcome report(const Args& args) {
    return test::runReportCollecting(args);
}

// The report names the file as given; the golden files name it bare.
std::string withBareName(std::string text, const std::string& path, const std::string& name) {
    // The search restarts from the beginning after each replacement, so the name given must not
    // itself contain the path.
    for (auto at = text.find(path); at != std::string::npos; at = text.find(path))
        text.replace(at, path.size(), name);
    return text;
}

TEST(ReportOptions, ReadsTheCommandLine) {
    std::string error;
    // The joined form --range=3:40 is read like the split --night 2 form, and options may come in
    // any order before the file.
    const auto o = parseReportOptions(
        {"--night", "2", "--range=3:40", "--detail", "--format", "csv", "night.gnf"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->night, 2u);
    EXPECT_EQ(o->rangeStart, 3);
    EXPECT_EQ(o->rangeEnd, 40);
    EXPECT_TRUE(o->detail);
    EXPECT_FALSE(o->list);
    EXPECT_EQ(o->format, ReportFormat::Csv);
    EXPECT_EQ(o->file, "night.gnf");

    // After --, an argument starting with a dash is taken as the file name rather than as an
    // option.
    const auto dashed = parseReportOptions({"--list", "--", "-odd.gnf"}, error);
    ASSERT_TRUE(dashed) << error;
    EXPECT_TRUE(dashed->list);
    EXPECT_EQ(dashed->file, "-odd.gnf");
}

TEST(ReportOptions, RefusesBadArgumentsWithUsage) {
    // The cases cover no file, two files, non-numeric or missing night values, range values the
    // parser refuses (no colon, a negative start, three parts, 1:1200), an unknown format, a value
    // given to a flag, and an unknown option.
    const Args cases[] = {
        {},
        {"--list"},
        {"a.gnf", "b.gnf"},
        {"--night", "x", "a.gnf"},
        {"--night", "first", "a.gnf"},
        {"--night"},
        {"--range", "5", "a.gnf"},
        {"--range", "1:1200", "a.gnf"},
        {"--range", "-1:5", "a.gnf"},
        {"--range", "1:2:3", "a.gnf"},
        {"--format", "xml", "a.gnf"},
        {"--list=yes", "a.gnf"},
        {"--verbose", "a.gnf"},
    };
    for (const auto& args : cases) {
        // Failures are labelled by the first argument, or by "(none)" for the empty case, where
        // front() may not be called.
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args.front());
        const Outcome o = report(args);
        EXPECT_EQ(o.code, kReportUsageError);
        EXPECT_NE(o.err.find("Try 'dormivo-report --help'"), std::string::npos);
        EXPECT_TRUE(o.out.empty());
    }
}

TEST(Report, FileThatCannotBeOpenedExitsWith2) {
    // An unopenable file gives kReportCannotRead, names the path as given on error, and writes
    // nothing on output.
    const Outcome o = report({"/nonexistent/dormivo/test.gnf"});
    EXPECT_EQ(o.code, kReportCannotRead);
    EXPECT_NE(o.err.find("cannot open /nonexistent/dormivo/test.gnf"), std::string::npos);
    EXPECT_TRUE(o.out.empty());
}

TEST(Report, MatchesTheGoldenFiles) {
    struct Case {
        Args options;
        const char* golden;
    };
    const Case cases[] = {
        {{"--format", "json", "--detail"}, "three_nights.json"},
        {{}, "three_nights.txt"},
        {{"--format", "csv"}, "three_nights.csv"},
    };
    const std::string path = test::fixturePath("three_nights.gnf");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        Args args = c.options;
        // The file goes last, after the case's options, as the one operand.
        args.push_back(path);
        const Outcome o = report(args);
        EXPECT_EQ(o.code, kReportOk) << o.err;
        // The report prints the full fixture path, which withBareName replaces with the bare name
        // the golden files hold.
        EXPECT_EQ(withBareName(o.out, path, "three_nights.gnf"), test::readFixture(c.golden));
    }
}

TEST(Report, CsvRowsKeepNightsWithoutFiguresAsNA) {
    // Nights with an impossible label date (2013-06-31) or an empty record still get a row: empty
    // start and end, TAS 0, NA for TPA and effectiveness, and the error text last.
    const Outcome o = report({"--format", "csv", test::fixturePath("refused_and_empty.gnf")});
    EXPECT_EQ(o.code, kReportOk) << o.err;
    EXPECT_EQ(o.out, "night,date,start,end,TAS,TPA,effectiveness,error\n"
                     "0,2013-06-01,22:30:15,22:32:15,60,90,33,\n"
                     "1,2013-06-31,,,0,NA,NA,The night's label holds no valid date.\n"
                     "2,2013-07-01,,,0,NA,NA,Empty record!!\n"
                     "3,2013-07-02,23:00:00,23:02:00,30,60,50,\n");
    // A given range replaces each night's own, as it does in the text report.
    const Outcome ranged =
        report({"--format", "csv", "--range", "1:3", test::fixturePath("refused_and_empty.gnf")});
    // With --range 1:3, night 0 from 22:30:15 starts at bucket 1, 22:30:45, and ends at bucket 3,
    // 22:31:45, with 30 s per bucket; that stretch has TAS 0 and NA figures.
    EXPECT_NE(ranged.out.find("\n0,2013-06-01,22:30:45,22:31:45,0,NA,NA,\n"), std::string::npos)
        << ranged.out;
}

TEST(Report, ListsNightsWithoutReadingThem) {
    const std::string path = test::fixturePath("three_nights.gnf");
    // --list gives each night's index, its label and its offset in the file.
    const Outcome o = report({"--list", "--format", "json", path});
    EXPECT_EQ(o.code, kReportOk);
    EXPECT_EQ(withBareName(o.out, path, "x"),
              "{\"file\": \"x\", \"nights\": [\n"
              "  {\"index\": 0, \"label\": \"[2013-05-07 22:30:15]\", \"offset\": 83},\n"
              "  {\"index\": 1, \"label\": \"[2013-05-08 22:10:00]\", \"offset\": 238},\n"
              "  {\"index\": 2, \"label\": \"[2013-05-09 23:00:00]\", \"offset\": 345}\n"
              "]}\n");
}

TEST(Report, OneNightAsABucketSeries) {
    // With --night, CSV output is one row per bucket of that night, with its time label, level,
    // mask and action.
    const Outcome o =
        report({"--night", "2", "--format", "csv", test::fixturePath("three_nights.gnf")});
    EXPECT_EQ(o.code, kReportOk);
    EXPECT_EQ(o.out, "index,time,level,mask,action\n"
                     "0,[23:00:00],0,fff,0\n"
                     "1,[23:00:30],4,ff,3\n"
                     "2,[23:01:00],0,f,3\n"
                     "3,[23:01:30],0,0,0\n"
                     "4,[23:02:00],0,0,0\n");
}

TEST(Report, AGivenRangeReplacesTheDefault) {
    // Range 1:4 on night 0 shows in the range object and sets the texts; the last check requires
    // that no "index": 1 appears, since --detail is not given.
    const Outcome o = report({"--night", "0", "--range", "1:4", "--format", "json",
                              test::fixturePath("three_nights.gnf")});
    EXPECT_EQ(o.code, kReportOk);
    EXPECT_NE(o.out.find("\"range\": {\"start\": 1, \"end\": 4}"), std::string::npos);
    EXPECT_NE(o.out.find("\"texts\": {\"tas\": \"30s\", \"tpa\": \"60s\", \"tss\": \"0s\", "
                         "\"er\": \"50%\", \"eis\": \"50%\"}"),
              std::string::npos);
    EXPECT_EQ(o.out.find("\"index\": 1"), std::string::npos);
}

TEST(Report, ANightBeyondTheFileIsABadArgument) {
    // Nights are numbered from 0, so a file of 3 nights has no night 3; this is a usage error, not
    // a read error.
    const Outcome o = report({"--night", "3", test::fixturePath("three_nights.gnf")});
    EXPECT_EQ(o.code, kReportUsageError);
    EXPECT_NE(o.err.find("holds 3 night(s); there is no night 3"), std::string::npos);
    EXPECT_TRUE(o.out.empty());
}

TEST(Report, WritesLabelsAsUtf8AndEscapesThem) {
    // The label holds a byte above 0x7f, a quote, a backslash, a control byte and a CRLF ending.
    const test::TempFile file("TAMOSTART:[2013-05-07 \xfc\"\\\x01]\r\n");
    const Outcome o = report({"--list", "--format", "json", file.path()});
    EXPECT_NE(o.out.find("\"label\": \"[2013-05-07 \xc3\xbc\\\"\\\\\\u0001]\\u000d\\u000a\""),
              std::string::npos)
        << o.out;
    const Outcome csv = report({"--list", "--format", "csv", file.path()});
    // CSV quotes the field and doubles the quote, but keeps the backslash, control byte and CRLF
    // raw inside the quotes.
    EXPECT_NE(csv.out.find(",\"[2013-05-07 \xc3\xbc\"\"\\\x01]\r\n\","), std::string::npos)
        << csv.out;
}

} // namespace
} // namespace dormivo
