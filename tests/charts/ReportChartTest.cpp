/*
 * Runs the report program as a child process and checks the charts it writes. PNG pixels are
 * sampled at places computed with the same geometry helpers the test links in (rangeCanvasWidth,
 * rangeScrollX, ChartGeometry). The tests also check SVG text, which night is drawn, reading from
 * standard input, and refusals that must leave no file behind. Each test gets a fresh temporary
 * directory from the fixture, so a listing of its files holds only what that test and the program
 * put there.
 */
#include "charts/ChartGeometry.h"
#include "charts/ChartStyle.h"
#include "layout/CanvasRule.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace dormivo {
namespace {

const QString kTwoNights = QStringLiteral(DORMIVO_CHART_DATA "/two_nights.gnf");

struct Outcome {
    // Stays -1 when the process did not exit normally, so a crash can never satisfy a check for 0
    // or 2.
    int code = -1;
    QString err;
};

// Each NAME=VALUE entry overrides or adds to the inherited environment. The split is at the first
// '=', so a value may itself hold '='. The program gets at most a minute to finish.
Outcome report(const QStringList& args, const QStringList& environment = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DORMIVO_REPORT_PATH), args);
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

// A range marker stands in column x: its dashes cover most of the column.
bool markerAt(const QImage& image, int x) {
    // Counts only exact matches of the marker colour. More than half the column must match, e.g.
    // at least 281 of 560 rows, which leaves room for the gaps between dashes.
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y)
        pixels += image.pixel(x, y) == chartColour::kMarker;
    return pixels > image.height() / 2;
}

// out() names a file in the test's own directory. files() lists plain files only, so folders the
// test makes are not counted as leftovers.
class ReportChart : public testing::Test {
protected:
    QString out(const QString& name) const { return dir.filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
};

// The second night: 240 buckets, the head on the pillow from bucket 20 to
// 199, snoring at 50..55 and 150..155, the pillow acting at 53..58 and
// 153..158, the link lost at 120..129. Its default range is 20 .. 210.
TEST_F(ReportChart, DrawsTheNightAsTheAnalysisScreenShowsIt) {
    // Without --size the picture comes out at 1270 x 560, as checked next.
    const Outcome run = report({"--chart", out("night.png"), kTwoNights});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    const QImage image(out("night.png"));
    ASSERT_EQ(image.size(), QSize(1270, 560));

    const int w = 1270;
    // canvas is the range's full drawing width and scroll is its offset at bucket 20; a canvas x
    // minus scroll is the image column.
    const int canvas = *rangeCanvasWidth(w, 20, 210);
    const int scroll = rangeScrollX(canvas, 20);
    const ChartGeometry g({0, 0, w, 560}, canvas);
    // Bucket k is drawn at x(k + 1), its segments on to x(k + 2).
    const auto between = [&](int bucket) {
        // Taking the middle of the segment keeps the sample off x(k + 1) and x(k + 2), where the
        // strokes of neighbouring buckets meet.
        return (g.x(bucket + 1) + g.x(bucket + 2)) / 2 - scroll;
    };
    // The centre of a head cell: cell 2 lies two and a half steps above the head band's base.
    const auto cellY = [&](int cell) { return g.headBaseY() - cell * g.step() - g.step() / 2; };
    const int b = g.step();
    // Bucket 51 lies inside the snoring at 50..55; bucket 54, checked next, lies inside the pillow
    // action at 53..58.
    EXPECT_EQ(image.pixel(between(51), g.snoreBaseY() - 3 * b), chartColour::kSnore);
    EXPECT_EQ(image.pixel(between(54), g.actionBaseY() - 2 * b), chartColour::kAction);
    // Mask f (cells 0 .. 3) at bucket 32, mask 1f0 (cells 4 .. 8) at bucket 62.
    EXPECT_EQ(image.pixel(g.x(33) - scroll, cellY(2)), chartColour::kHead);
    // Cell 6 is outside mask f, so the head band stays background there; bucket 62 shows the
    // reverse.
    EXPECT_EQ(image.pixel(g.x(33) - scroll, cellY(6)), chartColour::kBackground);
    EXPECT_EQ(image.pixel(g.x(63) - scroll, cellY(6)), chartColour::kHead);
    EXPECT_EQ(image.pixel(g.x(63) - scroll, cellY(2)), chartColour::kBackground);
    // Bucket 124 falls in the lost link at 120..129, drawn in the gap colour across the head band.
    EXPECT_EQ(image.pixel(between(124), cellY(6)), chartColour::kGap);
    // Both range markers in view, 20 pixels in from either edge.
    EXPECT_EQ(g.marker(20).x - scroll, 20);
    EXPECT_TRUE(markerAt(image, 20));
    EXPECT_TRUE(markerAt(image, g.marker(210).x - scroll));
    // The start marker must be exact, while the end marker may round by a pixel either way.
    EXPECT_NEAR(g.marker(210).x - scroll, w - 20, 1);
}

TEST_F(ReportChart, DrawsAGivenRangeZoomedOrOverTheWholeNight) {
    const QStringList range{"--range", "100:150", "--size", "800x400", kTwoNights};
    ASSERT_EQ(report(QStringList{"--chart", out("zoomed.png")} + range).code, 0);
    const Outcome run = report(QStringList{"--chart", out("whole.png"), "--whole"} + range);
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    const QImage zoomed(out("zoomed.png"));
    ASSERT_EQ(zoomed.size(), QSize(800, 400));
    // Zoomed, the canvas is sized so that 100..150 fills the picture less 20 pixels at each side,
    // putting the end marker near 800 - 20 = 780.
    const int canvas = *rangeCanvasWidth(800, 100, 150);
    const int endX =
        ChartGeometry({0, 0, 800, 400}, canvas).marker(150).x - rangeScrollX(canvas, 100);
    EXPECT_NEAR(endX, 780, 1);
    EXPECT_TRUE(markerAt(zoomed, 20));
    EXPECT_TRUE(markerAt(zoomed, endX));

    const QImage whole(out("whole.png"));
    ASSERT_EQ(whole.size(), QSize(800, 400));
    // The whole night uses a canvas two pixels narrower than the picture, with no scroll
    // subtracted, so marker and bucket x values are image columns as they stand.
    const ChartGeometry g({0, 0, 800, 400}, 798);
    EXPECT_TRUE(markerAt(whole, g.marker(100).x));
    EXPECT_TRUE(markerAt(whole, g.marker(150).x));
    // x(31) is bucket 30, inside the head's stay from 20 to 199, sampled at the centre of cell 2.
    EXPECT_EQ(whole.pixel(g.x(31), g.headBaseY() - 2 * g.step() - g.step() / 2),
              chartColour::kHead);
}

TEST_F(ReportChart, WritesSvg) {
    // The viewBox must carry the --size numbers, and the head colour appears as text in the file.
    const Outcome run = report({"--chart", out("night.svg"), "--size", "640x300", kTwoNights});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();
    QFile svg(out("night.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("viewBox=\"0 0 640 300\"")) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains("#3cb450")) << "the head position's colour";
}

TEST_F(ReportChart, TheLastNightUnlessTold) {
    // With two nights, the default must match --night 1 pixel for pixel and differ from --night 0.
    ASSERT_EQ(report({"--chart", out("default.png"), kTwoNights}).code, 0);
    ASSERT_EQ(report({"--chart", out("second.png"), "--night", "1", kTwoNights}).code, 0);
    ASSERT_EQ(report({"--chart", out("first.png"), "--night", "0", kTwoNights}).code, 0);
    const QImage last(out("default.png"));
    EXPECT_EQ(last, QImage(out("second.png")));
    EXPECT_NE(last, QImage(out("first.png")));
}

TEST_F(ReportChart, ReadsStandardInputAsAFileOrAPipe) {
    ASSERT_EQ(report({"--chart", out("named.png"), kTwoNights}).code, 0);
    QFile recording(kTwoNights);
    ASSERT_TRUE(recording.open(QIODevice::ReadOnly));
    const QByteArray bytes = recording.readAll();
    // The argument "-" reads standard input. It is tried once redirected from the file and once
    // through a pipe, and both must give the same picture as naming the file.
    for (const bool piped : {false, true}) {
        SCOPED_TRACE(piped ? "a pipe" : "a file");
        QProcess process;
        if (!piped)
            process.setStandardInputFile(kTwoNights);
        process.start(QStringLiteral(DORMIVO_REPORT_PATH), {"--chart", out("input.png"), "-"});
        if (piped) {
            process.write(bytes);
            // Closing the write channel gives the program end of input; without it, a reader
            // waiting for the end would block until the minute runs out.
            process.closeWriteChannel();
        }
        process.waitForFinished(60000);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        EXPECT_EQ(QImage(out("input.png")), QImage(out("named.png")));
    }
}

// A file with known bytes and a folder named like a picture are set up first. Cases aimed at
// kept.png show that a refusal does not overwrite it, and folder.png makes the write itself fail.
TEST_F(ReportChart, RefusesWhatItCannotDrawAndLeavesNoFile) {
    QFile existing(out("kept.png"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old picture");
    existing.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    struct Case {
        const char* name;
        QStringList args;
        int code;
        const char* message;
    };
    // Argument problems are expected to exit 64 and file problems 2, each with a phrase on
    // standard error.
    const Case cases[] = {
        {"size without height",
         {"--chart", out("a.png"), "--size", "800", kTwoNights},
         64,
         "--size needs WxH"},
        {"size too small",
         {"--chart", out("a.png"), "--size", "10x10", kTwoNights},
         64,
         "--size needs WxH"},
        {"no picture format", {"--chart", out("a.jpg"), kTwoNights}, 64, ".png or an .svg"},
        {"with a report format",
         {"--chart", out("a.png"), "--format", "csv", kTwoNights},
         64,
         "do not go with them"},
        {"size without chart", {"--size", "800x400", kTwoNights}, 64, "go with --chart"},
        {"range beyond the night",
         {"--chart", out("kept.png"), "--night", "0", "--range", "5:20", kTwoNights},
         64,
         "lies beyond night 0, which has 20 bucket(s)"},
        {"night beyond the file",
         {"--chart", out("kept.png"), "--night", "2", kTwoNights},
         64,
         "there is no night 2"},
        {"unreadable recording", {"--chart", out("a.png"), out("missing.gnf")}, 2, "cannot open"},
        {"a folder for the recording",
         {"--chart", out("a.png"), dir.path()},
         2,
         "is not a regular file"},
        {"no such folder", {"--chart", out("none/a.png"), kTwoNights}, 2, "cannot write"},
        {"a folder in the way", {"--chart", out("folder.png"), kTwoNights}, 2, "cannot write"},
    };
    for (const auto& c : cases) {
        const Outcome run = report(c.args);
        EXPECT_EQ(run.code, c.code) << c.name;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message)))
            << c.name << ": " << run.err.toStdString();
    }
    // folder.png is a directory and is not listed, but any picture or temporary file a refused run
    // left would be.
    EXPECT_EQ(files(), QStringList{QStringLiteral("kept.png")}) << "no picture, no leftovers";
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("old picture"));
}

// A disk that takes the first few kilobytes and refuses the rest: every
// picture fails as a whole and leaves the old file as it was.
TEST_F(ReportChart, APictureTheDiskCutsShortIsNoPicture) {
    // Each output option is tried with a target that already holds known bytes. A .pdf target goes
    // to --page unless it is named report, in which case it goes to --report.
    for (const char* name : {"night.png", "night.svg", "night.pdf", "report.pdf"}) {
        SCOPED_TRACE(name);
        const QString target = out(QString::fromLatin1(name));
        QFile existing(target);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("old picture");
        existing.close();
        const QString option = QString::fromLatin1(name).startsWith(QLatin1String("report"))
                                   ? QStringLiteral("--report")
                               : QString::fromLatin1(name).endsWith(QLatin1String(".pdf"))
                                   ? QStringLiteral("--page")
                                   : QStringLiteral("--chart");
        QProcess process;
        // The shell ignores the file-size signal, so an oversized write fails with an error
        // instead of killing the process. It caps file size with ulimit and execs the program so
        // its exit code is the one read; $0 is the program path and $@ the remaining arguments.
        process.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"),
                       QStringLiteral("trap '' XFSZ; ulimit -f 4; exec \"$0\" \"$@\""),
                       QStringLiteral(DORMIVO_REPORT_PATH), option, target, kTwoNights});
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardError().contains("cannot write"));
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("old picture"));
        existing.close();
    }
    // Only the four targets, still holding their old bytes, may remain: no temporary file is left
    // behind.
    EXPECT_EQ(files().size(), 4) << "no leftovers";
}

TEST_F(ReportChart, ReportsStartNoGuiOnlyPicturesDo) {
    // No platform plugin of this name exists, so anything that starts Qt's GUI side fails. Listing
    // and JSON output must still succeed, while a chart must not.
    const QStringList noGui{QStringLiteral("QT_QPA_PLATFORM=no-such-platform")};
    EXPECT_EQ(report({"--list", kTwoNights}, noGui).code, 0);
    EXPECT_EQ(report({"--format", "json", kTwoNights}, noGui).code, 0);
    EXPECT_NE(report({"--chart", out("a.png"), kTwoNights}, noGui).code, 0);
}

} // namespace
} // namespace dormivo
