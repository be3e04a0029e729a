// dormivo-report --stats on the three small nights whose figures are known by
// hand, with and without a journal beside them.
#include "tests/analysis/AnalysisFixtures.h"
#include "tests/analysis/ReportRun.h"
#include "tools/report/Report.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>
#include <vector>

namespace dormivo {
namespace {

using Args = std::vector<std::string>;

// three_nights.gnf in a folder of its own, with a journal beside it when one
// is given.
struct Recording {
    // A null journal, which is the default, writes no journal file at all. A non-null but empty
    // array would still create an empty one.
    explicit Recording(const QByteArray& journal = {}) {
        path = dir.filePath("three_nights.gnf").toStdString();
        // EXPECT rather than ASSERT: googletest's ASSERT macros cannot be used in a constructor. A
        // failed copy is reported and the test carries on against a missing file.
        EXPECT_TRUE(QFile::copy(QString::fromStdString(test::fixturePath("three_nights.gnf")),
                                QString::fromStdString(path)));
        if (!journal.isNull()) {
            // The report finds the journal under the recording's path with ".journal" appended.
            // The unreadable-journal test below checks that name in its message.
            QFile file(QString::fromStdString(path) + ".journal");
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // The QFile closes when the block ends, so the bytes are on disk before any report is
            // run.
            file.write(journal);
        }
    }
    // Removed with the Recording, so path stays valid only while the Recording lives.
    QTemporaryDir dir;
    std::string path;
};

// The labels tie the entries to the three nights. Two nights carry "alcohol". One tag holds a
// comma, which makes the CSV check below split fields with quotes in mind.
const QByteArray kJournal = R"({"format": "dormivo-journal", "version": 1, "nights": [
    {"label": "[2013-05-07 22:30:15]", "tags": ["alcohol"]},
    {"label": "[2013-05-08 22:10:00]", "tags": ["my, own"]},
    {"label": "[2013-05-09 23:00:00]", "tags": ["alcohol"], "note": "wine"}]})";

// If stdout is not valid JSON, object() comes back empty, so later checks fail on missing keys
// rather than crashing.
QJsonObject json(const test::ReportOutcome& o) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(o.out)).object();
}

// Returns an empty object when no period has that key. Its value() calls then give undefined
// values, and the comparisons fail.
QJsonObject period(const QJsonObject& report, const QString& key) {
    for (const QJsonValue& p : report.value("periods").toArray()) {
        if (p.toObject().value("period") == key)
            return p.toObject();
    }
    return {};
}

TEST(StatsReport, JsonHoldsEachPeriodsFiguresInSecondsAndCounts) {
    const Recording recording(kJournal);
    // --to without --from adds a "chosen" period that ends on the given day.
    const test::ReportOutcome o = test::runReportCollecting(
        {"--stats", "--format", "json", "--to", "2013-05-08", recording.path});
    ASSERT_EQ(o.code, kReportOk) << o.err;
    const QJsonObject report = json(o);
    // Counts all three nights, not just those inside the chosen range.
    EXPECT_EQ(report.value("nights").toInt(), 3);
    // Each distinct tag appears once even though "alcohol" tags two nights.
    EXPECT_EQ(report.value("tags").toArray(), (QJsonArray{"alcohol", "my, own"}));
    QStringList keys;
    for (const QJsonValue& p : report.value("periods").toArray())
        keys << p.toObject().value("period").toString();
    // The six fixed periods come from the narrowest to the widest. "chosen" follows them only
    // because --to was given; the CSV run without it has six rows.
    EXPECT_EQ(keys, (QStringList{"lastNight", "last7Days", "last30Days", "last90Days",
                                 "last365Days", "all", "chosen"}));

    // The head is on the pillow in 3, 2 and 3 buckets of the nights' ranges,
    // snoring in 2, 1 and 1; the first night's run of two is the longest.
    const QJsonObject all = period(report, "all");
    // Worked figures. On pillow: 3+2+3 = 8 buckets of 30 s = 240 s, spread over 3 dates = 80 s
    // each. Snoring: 2+1+1 = 4 buckets = 120 s, which is 120 of 240 s, or 30 min/h. The longest
    // run is 2 buckets = 60 s, on night 0. Centre 180 s and right 60 s split the 240 s as 0.75 and
    // 0.25. Left has 0 s on pillow, so its rate is null, not a division by zero. tasSeconds and
    // tpaSeconds add up to the same 240 s.
    const QJsonObject expected{{"period", "all"},
                               {"title", "All nights"},
                               {"from", "2013-05-07"},
                               {"to", "2013-05-09"},
                               {"nights", 3},
                               {"dates", 3},
                               {"nightsWithFigures", 2},
                               {"onPillowSeconds", 240},
                               {"meanOnPillowSecondsPerDate", 80},
                               {"snoringSeconds", 120},
                               {"snoringMinutesPerHour", 30},
                               {"tasSeconds", 90},
                               {"tpaSeconds", 150},
                               {"longestSnoringRunSeconds", 60},
                               {"longestSnoringRunNight", 0},
                               {"longestSnoringRunDate", "2013-05-07"},
                               {"leftOnPillowSeconds", 0},
                               {"leftShareOfOnPillow", 0},
                               {"leftSnoringSeconds", 0},
                               {"leftSnoringMinutesPerHour", QJsonValue::Null},
                               {"centreOnPillowSeconds", 180},
                               {"centreShareOfOnPillow", 0.75},
                               {"centreSnoringSeconds", 90},
                               {"centreSnoringMinutesPerHour", 30},
                               {"rightOnPillowSeconds", 60},
                               {"rightShareOfOnPillow", 0.25},
                               {"rightSnoringSeconds", 30},
                               {"rightSnoringMinutesPerHour", 30}};
    // Compares key by key so a failure names its key. Keys of "all" that are not listed here go
    // unchecked.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(all.value(it.key()), it.value()) << it.key().toStdString();
    // The page's 33% and 50% of the nights with figures.
    EXPECT_EQ(all.value("meanEffectivenessPercent"), 41.5);
    // With two values the median is their mean: (33 + 50) / 2 = 41.5, the same as the mean.
    EXPECT_EQ(all.value("medianEffectivenessPercent"), 41.5);

    // Each tag splits the nights into those with it and those without it.
    const QJsonArray tags = all.value("tags").toArray();
    ASSERT_EQ(tags.size(), 2);
    const QJsonObject alcohol = tags[0].toObject();
    EXPECT_EQ(alcohol.value("tag"), "alcohol");
    EXPECT_EQ(alcohol.value("with").toObject().value("nights"), 2);
    EXPECT_EQ(alcohol.value("with").toObject().value("snoringMinutesPerHour"), 30);
    EXPECT_EQ(alcohol.value("with").toObject().value("nightsWithFigures"), 2);
    // The one night without "alcohol" has no effectiveness figures, so its mean is null, while its
    // snoring rate is still 30.
    EXPECT_EQ(alcohol.value("without").toObject(),
              (QJsonObject{{"nights", 1},
                           {"snoringMinutesPerHour", 30},
                           {"nightsWithFigures", 0},
                           {"meanEffectivenessPercent", QJsonValue::Null}}));

    // --to alone runs from the first night's date.
    const QJsonObject chosen = period(report, "chosen");
    EXPECT_EQ(chosen.value("from"), "2013-05-07");
    EXPECT_EQ(chosen.value("to"), "2013-05-08");
    EXPECT_EQ(chosen.value("nights"), 2);
    // The last night alone: 3 buckets of 30 s.
    EXPECT_EQ(period(report, "lastNight").value("onPillowSeconds"), 90);
}

TEST(StatsReport, TextAndCsvHoldWhatJsonHolds) {
    const Recording recording(kJournal);
    const test::ReportOutcome text = test::runReportCollecting({"--stats", recording.path});
    ASSERT_EQ(text.code, kReportOk) << text.err;
    // The columns as wide as their widest cell, "20.0 min/h (n = 1)".
    const std::string margin(44, ' ');
    // Everything up to the "Dates" row must match exactly: the title, column headings, each
    // period's first and last date, and the Nights row. Each column is 20 characters wide after a
    // 44-character caption column.
    EXPECT_EQ(
        text.out.substr(0, text.out.find("Dates")),
        "statistics of " + recording.path + "\n" + margin +
            "Last night          Last 7 days         Last 30 days        Last 90 days"
            "        Last 365 days       All nights\n" +
            margin +
            "2013-05-09          2013-05-03          2013-04-10          2013-02-09"
            "          2012-05-10          2013-05-07\n" +
            margin +
            "2013-05-09          2013-05-09          2013-05-09          2013-05-09"
            "          2013-05-09          2013-05-09\n"
            "Nights                                      1                   3"
            "                   3                   3                   3                   3\n");
    // In the last-night column, 50% comes from one night. In the last-7-days column, 42% comes
    // from two nights: 41.5 rounded. The tag is set in typographic quotes.
    EXPECT_NE(text.out.find("\nNights without “my, own”: effectiveness     50% (n = 1)         "
                            "42% (n = 2)"),
              std::string::npos)
        << text.out;

    const test::ReportOutcome csv =
        test::runReportCollecting({"--stats", "--format=csv", recording.path});
    const test::ReportOutcome js =
        test::runReportCollecting({"--stats", "--format=json", recording.path});
    ASSERT_EQ(csv.code, kReportOk) << csv.err;
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines = QString::fromStdString(csv.out).split('\n', Qt::SkipEmptyParts);
    // Without --from or --to there is no "chosen" row, so lines[6] is the all-nights row.
    ASSERT_EQ(lines.size(), 7) << "a header and six periods";
    // Split at commas outside quotes: one tag holds a comma.
    const auto fields = [](const QString& line) {
        // Starts with one empty field, so a line without commas still yields exactly one field.
        QStringList out{QString()};
        bool quoted = false;
        for (const QChar c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                out << QString();
            else
                out.back() += c;
        }
        return out;
    };
    const QStringList header = fields(lines[0]);
    const QStringList values = fields(lines[6]);
    ASSERT_EQ(header.size(), values.size());
    const QJsonObject all = period(json(js), "all");
    for (qsizetype i = 0; i < header.size(); ++i) {
        QJsonValue want = all.value(header[i]);
        // Tag columns are named tag.group.key, e.g. my, own.without.nights. Splitting at '.' gives
        // the group and the key. Index 0 is "alcohol" and index 1 is the comma tag, the order the
        // JSON test checked.
        if (header[i].startsWith("alcohol.") || header[i].startsWith("my, own.")) {
            const QStringList path = header[i].split('.');
            const QJsonObject tag =
                all.value("tags").toArray()[header[i].startsWith("alcohol") ? 0 : 1].toObject();
            want = tag.value(path[1]).toObject().value(path[2]);
        }
        // Every CSV column must exist in the JSON.
        ASSERT_FALSE(want.isUndefined()) << header[i].toStdString();
        const QString got = values[i];
        // Numbers are compared as doubles, so "0.75" matches 0.75 and "30" matches 30 whatever
        // notation the CSV uses. A null value must be an empty cell.
        if (want.isDouble())
            EXPECT_DOUBLE_EQ(got.toDouble(), want.toDouble()) << header[i].toStdString();
        else
            EXPECT_EQ(got, want.isNull() ? QString() : want.toString()) << header[i].toStdString();
    }
}

TEST(StatsReport, APipeGivesTheFiguresOfTheFile) {
    const Recording recording;
    const test::ReportOutcome named =
        test::runReportCollecting({"--stats", "--format", "json", recording.path});
    // The same bytes the named run reads from its copy.
    const std::string bytes = test::readFixture("three_nights.gnf");
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // Nothing reads the pipe yet, so this relies on the pipe's buffer taking the whole fixture at
    // once.
    ASSERT_EQ(write(pipeEnds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // Closing the write end lets the report reach end of input after the last byte.
    close(pipeEnds[1]);
    // Saves the test's own stdin so it can be put back. "-" makes the report read standard input.
    const int saved = dup(STDIN_FILENO);
    dup2(pipeEnds[0], STDIN_FILENO);
    const test::ReportOutcome piped =
        test::runReportCollecting({"--stats", "--format", "json", "-"});
    // Restored before any assertion can return early, so later tests get their usual stdin.
    dup2(saved, STDIN_FILENO);
    close(saved);
    close(pipeEnds[0]);
    ASSERT_EQ(piped.code, kReportOk) << piped.err;
    QJsonObject fromFile = json(named);
    QJsonObject fromPipe = json(piped);
    // The input is named "-", the only key allowed to differ; it is removed from both before the
    // comparison.
    EXPECT_EQ(fromPipe.value("file"), "-");
    fromFile.remove("file");
    fromPipe.remove("file");
    EXPECT_EQ(fromPipe, fromFile);
}

TEST(StatsReport, RefusesWhatItCannotAnswer) {
    const std::string path = test::fixturePath("three_nights.gnf");
    // Per case: the arguments, the exit code, and a piece of text stderr must contain. The date
    // cases cover a day missing from that year's calendar, a non-ISO form, and --from after --to.
    const struct {
        Args args;
        int code;
        const char* err;
    } cases[] = {
        {{"--stats", "--night", "1", path}, kReportUsageError, "--stats sums up every night"},
        {{"--stats", "--list", path}, kReportUsageError, "--stats sums up every night"},
        {{"--stats", "--events", path}, kReportUsageError, "--stats sums up every night"},
        {{"--stats", "--range", "1:3", path}, kReportUsageError, "--stats sums up every night"},
        {{"--from", "2013-05-01", path}, kReportUsageError, "--from and --to go with --stats"},
        {{"--stats", "--from", "2013-02-29", path}, kReportUsageError, "--from needs a date"},
        {{"--stats", "--to", "5/9/2013", path}, kReportUsageError, "--to needs a date"},
        {{"--stats", "--from", "2013-05-09", "--to", "2013-05-08", path},
         kReportUsageError,
         "--from is after --to"},
        {{"--stats", "/nonexistent/night.gnf"}, kReportCannotRead, "cannot"},
    };
    // Each refusal must give its code, name the problem on stderr and write nothing to stdout.
    for (const auto& c : cases) {
        const test::ReportOutcome o = test::runReportCollecting(c.args);
        EXPECT_EQ(o.code, c.code) << c.args[1];
        EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        EXPECT_TRUE(o.out.empty()) << c.args[1];
    }
}

TEST(StatsReport, AJournalThatCannotBeReadLeavesTheTagsOut) {
    const Recording recording("{not json");
    const test::ReportOutcome o =
        test::runReportCollecting({"--stats", "--format", "json", recording.path});
    // An unreadable journal is only reported; the statistics are still produced.
    EXPECT_EQ(o.code, kReportOk);
    // rfind(..., 0) == 0 is a starts-with test. The message goes on with a reason in parentheses.
    EXPECT_EQ(o.err.rfind("dormivo-report: the journal " + recording.path +
                              ".journal cannot be "
                              "read (",
                          0),
              0u)
        << o.err;
    // Tags come only from the journal, so none are listed, while all three nights are still
    // counted.
    EXPECT_TRUE(json(o).value("tags").toArray().isEmpty());
    EXPECT_EQ(period(json(o), "all").value("nights"), 3);
}

} // namespace
} // namespace dormivo
