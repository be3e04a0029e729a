// dormivo-report --events on nights whose events are known by hand.
#include "tests/analysis/AnalysisFixtures.h"
#include "tests/analysis/ReportRun.h"
#include "tools/report/Report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

using Args = std::vector<std::string>;

TEST(EventsReport, WritesTheNightsEventsInEachFormat) {
    const std::string path = test::fixturePath("three_nights.gnf");
    // Without --night, the text output reports the night labelled 2013-05-09 23:00:00. Nights 0
    // and 1 are picked with the spaced form and the "=" form of --night and --format alike, and
    // the JSON names the file by the path it was given.
    const struct {
        Args args;
        std::string out;
    } cases[] = {
        {{"--events"},
         "night [2013-05-09 23:00:00]\n"
         "snoring episodes: 1, total 0:00:30, longest 0:00:30; actions followed by quiet: 1 / 1; "
         "link gaps: 0\n"
         "kind      start     end       duration  level/state  quiet after\n"
         "snoring   23:00:30  23:01:00  0:00:30   4\n"
         "action    23:00:30  23:01:30  0:01:00   3            yes\n"},
        {{"--events", "--night", "0", "--format", "csv"},
         "kind,start,end,duration,firstBucket,lastBucket,highest,quietAfter\n"
         "snoring,22:30:45,22:31:45,60,1,2,3,\n"
         "action,22:31:15,22:32:15,60,2,3,1,yes\n"},
        {{"--events", "--night=1", "--format=json"},
         "{\"file\": \"" + path +
             "\", \"night\": \"[2013-05-08 22:10:00]\",\n"
             " \"summary\": {\"episodes\": 1, \"episodeSeconds\": 30, \"longestEpisodeSeconds\": "
             "30, \"actions\": 1, \"actionsFollowedByQuiet\": 0, \"linkGaps\": 0},\n"
             " \"events\": [\n"
             "  {\"kind\": \"snoring\", \"start\": \"22:10:30\", \"end\": \"22:11:00\", "
             "\"duration\": 30, \"firstBucket\": 1, \"lastBucket\": 1, \"peakLevel\": 1},\n"
             "  {\"kind\": \"action\", \"start\": \"22:11:00\", \"end\": \"22:11:30\", "
             "\"duration\": 30, \"firstBucket\": 2, \"lastBucket\": 2, \"highestState\": 2, "
             "\"quietAfter\": false}\n"
             " ]}\n"},
    };
    for (const auto& c : cases) {
        Args args = c.args;
        // The night file goes last, after the options.
        args.push_back(path);
        const test::ReportOutcome o = test::runReportCollecting(args);
        // The error text is shown if the exit code is wrong, and the case's last option labels a
        // wrong output.
        EXPECT_EQ(o.code, kReportOk) << o.err;
        EXPECT_EQ(o.out, c.out) << c.args.back();
    }
}

TEST(EventsReport, AQuietNightListsNoEvent) {
    // Two buckets at level 0 with no action make a night with no snoring episode and an empty
    // event list.
    const test::TempFile file("TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n"
                              "[22:00:00]:[0][f][0]\r\n[22:00:30]:[0][f][0]\r\n");
    const test::ReportOutcome o =
        test::runReportCollecting({"--events", "--format", "json", file.path()});
    EXPECT_EQ(o.code, kReportOk) << o.err;
    // Only these two pieces of the JSON are checked, not the whole output.
    EXPECT_NE(o.out.find("\"episodes\": 0,"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("\"events\": []}\n"), std::string::npos) << o.out;
}

TEST(EventsReport, RefusesWhatItCannotAnswer) {
    const std::string path = test::fixturePath("three_nights.gnf");
    // A file with only a remarks line has no TAMOSTART header, so it holds no night.
    const test::TempFile noNight("Remarks:nothing recorded\r\n");
    // With --events, every option that narrows or charts the night is a usage error, and so is a
    // night number the file lacks. A file that cannot be opened, or that holds no night, is a read
    // error.
    const struct {
        Args args;
        int code;
        const char* err;
    } cases[] = {
        {{"--events", "--list", path}, kReportUsageError, "--events lists a whole night"},
        {{"--events", "--detail", path}, kReportUsageError, "--events lists a whole night"},
        {{"--events", "--range", "1:3", path}, kReportUsageError, "--events lists a whole night"},
        {{"--events", "--chart", "x.png", path}, kReportUsageError, "--events lists a whole night"},
        {{"--events", "--night", "3", path}, kReportUsageError, "there is no night 3"},
        {{"--events", "/nonexistent/night.gnf"}, kReportCannotRead, "cannot open"},
        {{"--events", noNight.path()}, kReportCannotRead, "holds no night"},
    };
    for (const auto& c : cases) {
        // Each case's arguments go in exactly as written, with no path appended.
        const test::ReportOutcome o = test::runReportCollecting(c.args);
        EXPECT_EQ(o.code, c.code) << c.args[1];
        // Each refusal must give its reason in err and write nothing to out. args[1], the option
        // or path after --events, labels the case.
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << c.args[1];
    }
}

} // namespace
} // namespace dormivo
