/*
 * Runs the report program with --page and inspects the PDF with the poppler tools. pdfinfo gives
 * page count and paper, pdftotext gives text and word boxes, pdfimages lists the embedded chart
 * bitmap, and pdftoppm rasterises the page for pixel checks. Expected footer positions come from
 * the application's own chartClientSize, footerAdjust and footerLayout, scaled from layout units
 * to points. markerInk and markerLines find the dashed range markers in a rasterised page despite
 * anti-aliasing, and nearCurve finds curve pixels by colour distance.
 */
#include "charts/ChartGeometry.h"
#include "charts/ChartStyle.h"
#include "charts/PageLayout.h"
#include "layout/ScreenChart.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <utility>
#include <vector>

namespace dormivo {
namespace {

const QString kTwoNights = QStringLiteral(DORMIVO_CHART_DATA "/two_nights.gnf");

struct Outcome {
    int code = -1;
    // Standard output is kept too, since the poppler tools answer there.
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    // -1 when the process did not exit normally, so a crash fails any check on the code.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Outcome report(const QStringList& args) {
    return run(QStringLiteral(DORMIVO_REPORT_PATH), args);
}

// The left edges of each word of the PDF, in points from the page's left.
std::vector<std::pair<QString, double>> wordsOf(const QString& pdf) {
    // -bbox writes one word element per word with its box, and "-" sends it to standard output. A
    // missing or failing pdftotext gives an empty list.
    const Outcome boxes = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    std::vector<std::pair<QString, double>> words;
    // Captures xMin and the word's text, relying on xMin being the element's first attribute.
    // Being static, it is compiled once.
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([0-9.]+)"[^>]*>([^<]*)<)re"));
    for (auto it = word.globalMatch(boxes.out); it.hasNext();) {
        const auto match = it.next();
        words.emplace_back(match.captured(2), match.captured(1).toDouble());
    }
    return words;
}

// The page's left margin, as the PDF writer leaves it by default.
double leftMarginPoints() {
    // The writer only works on an in-memory buffer to read its default margins; nothing is
    // printed. The tests take this as the report page's margin.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return QPdfWriter(&buffer).pageLayout().marginsPoints().left();
}

bool near(QRgb pixel, QRgb colour, int tolerance) {
    // Sum of the absolute channel differences with alpha ignored: (200, 0, 0) against (180, 10, 0)
    // gives 30.
    return std::abs(qRed(pixel) - qRed(colour)) + std::abs(qGreen(pixel) - qGreen(colour)) +
               std::abs(qBlue(pixel) - qBlue(colour)) <=
           tolerance;
}

bool nearCurve(QRgb pixel) {
    // A tolerance of 40 lets in the anti-aliased edges of a stroke in any of the three curve
    // colours.
    return near(pixel, chartColour::kSnore, 40) || near(pixel, chartColour::kHead, 40) ||
           near(pixel, chartColour::kAction, 40);
}

// A pixel of a range marker's dashed line, or of its blend with the white
// paper where the page is scaled by a fraction of a pixel: as dark as part of
// the marker's colour, and as much bluer than red as that part is.
bool markerInk(QRgb pixel) {
    const QRgb marker = chartColour::kMarker;
    // part is 0 for white paper and 1 for the marker's own grey level; blue is the blue-minus-red
    // a pixel with that share should have. For example, a pixel halfway to the marker's grey must
    // be about half as much bluer than red as the marker, within 35 % plus 3.
    const double part = double(255 - qGray(pixel)) / (255 - qGray(marker));
    const double blue = part * (qBlue(marker) - qRed(marker));
    return part > 0.35 && part < 1.1 &&
           std::abs(qBlue(pixel) - qRed(pixel) - blue) <= 0.35 * blue + 3;
}

// The middle column of each range marker in the chart, the page's upper two
// thirds: a line of neighbouring columns mostly of marker ink.
std::vector<int> markerLines(const QImage& page) {
    // Only the upper two thirds are scanned, so footer text cannot count as marker ink.
    const int chartBottom = page.height() * 2 / 3;
    std::vector<int> lines;
    int first = -1;
    // x runs one past the last column. There the inner loop does not run and ink stays 0, so a run
    // reaching the right edge is still closed.
    for (int x = 0; x <= page.width(); ++x) {
        int ink = 0;
        for (int y = 0; x < page.width() && y < chartBottom; ++y)
            ink += markerInk(page.pixel(x, y));
        // A third of the rows is enough, since the dashed line has gaps.
        if (ink > chartBottom / 3) {
            if (first < 0)
                first = x;
        } else if (first >= 0) {
            // The middle of the run first .. x - 1: a run over columns 100..103 gives 101.
            lines.push_back((first + x - 1) / 2);
            first = -1;
        }
    }
    return lines;
}

class ReportPage : public testing::Test {
protected:
    QString out(const QString& name) const { return dir.filePath(name); }

    // pdftoppm rasterises the single page to prefix.png (-singlefile adds no page number), and
    // each call overwrites it. Converting to RGB32 makes pixel() return opaque QRgb values that
    // compare directly with the chart colours.
    QImage rendered(const QString& pdf, int dotsPerInch) {
        const QString prefix = out(QStringLiteral("rendered"));
        const Outcome r =
            run(QStringLiteral("pdftoppm"),
                {"-png", "-singlefile", "-r", QString::number(dotsPerInch), pdf, prefix});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir dir;
};

TEST_F(ReportPage, OneLandscapePageWithTheFooterAsText) {
    const Outcome r = report({"--page", out("night.pdf"), kTwoNights});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const Outcome info = run(QStringLiteral("pdfinfo"), {out("night.pdf")});
    EXPECT_TRUE(info.out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // 842 x 595 points is A4 lying on its long side.
    EXPECT_TRUE(info.out.contains(QStringLiteral("842 x 595 pts (A4)"))) << "landscape A4";

    const QString text = run(QStringLiteral("pdftotext"), {out("night.pdf"), "-"}).out;
    for (const char* expected :
         {"Night Recording Selection", "[2013-05-07 22:00:00]", "START Time", "[22:10:00]",
          "End Time(next)", "[23:45:00]", "Total Actual Snoring Time", "360s",
          "Total Pillow Action Time", "540s", "33%", "Snoring Level", "Head Position",
          "Pillow Action", "Dormivo version"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // The range texts are the selectors' entries, cut to their time of day.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[22:10:00\\] +20"))));

    // The chart's bitmap from its column 12 on, kept as it is (not as JPEG).
    const QString images = run(QStringLiteral("pdfimages"), {"-list", out("night.pdf")}).out;
    // The first "image" is the listing's type column and the later one its encoding column, which
    // would name jpeg for a JPEG-coded bitmap.
    EXPECT_TRUE(
        images.contains(QRegularExpression(QStringLiteral("image +1258 +560 +rgb .* image "))))
        << images.toStdString();
}

// The footer's columns stand where the screen's layout puts them, on one
// scale for the whole page: on A4 the page of these screens keeps, or all
// but keeps, its 1/112 inch a unit.
TEST_F(ReportPage, FooterColumnsMoveForTheScreen) {
    // Layout units are 1/112 inch, so one unit is 72/112 points at full scale.
    const double margin = leftMarginPoints();
    const double pointsPerUnit = 72.0 / 112.0;
    struct Case {
        int width, height;
    };
    for (const Case screen : {Case{1366, 768}, Case{1280, 720}, Case{1024, 768}}) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        const QString pdf = out(QStringLiteral("page-%1.pdf").arg(screen.width));
        const QString size = QStringLiteral("%1x%2").arg(screen.width).arg(screen.height);
        ASSERT_EQ(report({"--page", pdf, "--screen", size, kTwoNights}).code, 0);
        // The footer layout the application uses for this screen, with its chart canvas two pixels
        // narrower than the client area.
        const ChartSize client = chartClientSize(screen.width, screen.height);
        const auto footer =
            footerLayout(ChartGeometry({0, 0, client.width, client.height}, client.width - 2),
                         footerAdjust(screen.width, screen.height));
        const auto words = wordsOf(pdf);
        // A word begins with `word`: the bold effectiveness may run into its value.
        const auto leftOf = [&](const QString& word) {
            for (const auto& [text, left] : words)
                if (text.startsWith(word))
                    return left;
            return -1.0;
        };
        const auto unitsOf = [&](FooterText line) {
            // Positions are in layout units, indexed by the FooterText value.
            return footer[static_cast<std::size_t>(line)].x;
        };
        // Points between two words divided by units between their columns, so the margin cancels
        // out. The page may shrink the layout by up to 2 % but never enlarge it: columns 490 units
        // apart must lie 308.7 to 315 points apart.
        const double scale = (leftOf(QStringLiteral("360s")) - leftOf(QStringLiteral("Night"))) /
                             (unitsOf(FooterText::Tas) - unitsOf(FooterText::NightCaption));
        EXPECT_LE(scale, pointsPerUnit + 1e-3);
        EXPECT_GE(scale, 0.98 * pointsPerUnit);
        const auto expectWordAt = [&](const QString& word, FooterText line) {
            // The absolute position is the margin plus the scaled column, matched within one
            // point.
            const double x = margin + unitsOf(line) * scale;
            bool found = false;
            for (const auto& [text, left] : words)
                found = found || (text.startsWith(word) && std::abs(left - x) < 1.0);
            EXPECT_TRUE(found) << word.toStdString() << " not at " << x << " pt";
        };
        expectWordAt(QStringLiteral("Night"), FooterText::NightCaption);
        expectWordAt(QStringLiteral("START"), FooterText::StartCaption);
        expectWordAt(QStringLiteral("[22:10:00]"), FooterText::Start);
        expectWordAt(QStringLiteral("End"), FooterText::EndCaption);
        expectWordAt(QStringLiteral("360s"), FooterText::Tas);
        // "Effectiveness", as the PDF's ligature spells it.
        expectWordAt(QString::fromUtf8("E\xEF\xAC\x80"
                                       "ectiveness"),
                     FooterText::ErCaption);
        expectWordAt(QStringLiteral("Dormivo"), FooterText::Version);
    }
}

// The second night's default range is 20 .. 210; the quiet buckets around it
// would draw their level-0 lines on screen.
TEST_F(ReportPage, TheChartShowsOnlyTheRange) {
    ASSERT_EQ(report({"--page", out("night.pdf"), kTwoNights}).code, 0);
    const int dotsPerInch = 224; // two pixels a logical unit across
    const QImage page = rendered(out("night.pdf"), dotsPerInch);
    ASSERT_GT(page.width(), page.height());
    const int chartBottom = page.height() * 2 / 3;
    const std::vector<int> markers = markerLines(page);
    // Exactly two marker lines must be found in the chart area.
    ASSERT_EQ(markers.size(), 2u);
    const auto curveColumns = [&](int from, int to) {
        int found = 0;
        // Counts curve-coloured pixels, not columns, over columns from .. to - 1 clamped to the
        // page, above the footer.
        for (int x = std::max(from, 0); x < std::min(to, page.width()); ++x)
            for (int y = 0; y < chartBottom; ++y)
                found += nearCurve(page.pixel(x, y));
        return found;
    };
    // Eight units of the bitmap lie left of the start marker; the range's
    // last segment reaches one bucket (6.5 units) past the end marker.
    EXPECT_EQ(curveColumns(markers.front() - 16, markers.front() - 3), 0);
    // At 2 pixels a unit, 8 units are 16 pixels and the bucket past the end marker is 13, so
    // starting at 17 clears it. The 3 pixels next to each marker are skipped so the marker's
    // blended edge cannot count.
    EXPECT_EQ(curveColumns(markers.back() + 17, markers.back() + 40), 0);
    // The range itself must hold plenty of curve pixels, so the empty sides cannot come from a
    // blank chart.
    EXPECT_GT(curveColumns(markers.front() + 3, markers.back() - 3), 1000);
}

// Everything the page draws lies inside the paper's printable area (inside
// the PDF's margins of 10 points): the chart's bitmap with both range
// markers, and every footer word, in the footer's order.
TEST_F(ReportPage, TheWholePageFitsThePrintableAreaOfItsPaper) {
    const double margin = leftMarginPoints();
    struct Case {
        const char* name;
        QStringList paper;
        const char* size;
        double width, height; // points
    };
    // A4 when no --paper is given and letter on request, each with the size pdfinfo must report in
    // points.
    const Case cases[] = {{"A4 unless told", {}, "842 x 595 pts (A4)", 842, 595},
                          {"letter", {"--paper", "letter"}, "792 x 612 pts (letter)", 792, 612}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = out(QStringLiteral("night.pdf"));
        const Outcome r = report(QStringList{"--page", pdf} + c.paper + QStringList{kTwoNights});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).out.contains(QLatin1String(c.size)));

        const int dotsPerInch = 144; // two pixels a point
        const QImage page = rendered(pdf, dotsPerInch);
        // The margin in pixels at 2 a point, rounded down so a fractional margin widens the
        // printable box rather than narrowing it.
        const int inner = static_cast<int>(std::floor(margin * 2));
        const QRect printable(inner, inner, page.width() - 2 * inner, page.height() - 2 * inner);
        int outside = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                outside += !printable.contains(x, y) && qGray(page.pixel(x, y)) < 250;
        EXPECT_EQ(outside, 0) << "ink in the margins or cut at the paper's edge";
        EXPECT_EQ(markerLines(page).size(), 2u) << "both range markers";

        const auto words = wordsOf(pdf);
        ASSERT_FALSE(words.empty());
        for (const auto& [text, left] : words)
            EXPECT_LT(left, c.width - margin) << text.toStdString();
        const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"}).out;
        static const QRegularExpression edge(QStringLiteral(
            R"re(<word xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="([0-9.]+)")re"));
        for (auto it = edge.globalMatch(boxes); it.hasNext();) {
            const auto match = it.next();
            EXPECT_LE(match.captured(1).toDouble(), c.width - margin + 0.5);
            // yMax keeps each word above the bottom margin.
            EXPECT_LE(match.captured(2).toDouble(), c.height - margin + 0.5);
        }
        const auto leftOf = [&](const QString& start) {
            for (const auto& [text, left] : words)
                if (text.startsWith(start))
                    return left;
            return -1.0;
        };
        const double night = leftOf(QStringLiteral("Night"));
        const double start = leftOf(QStringLiteral("START"));
        const double end = leftOf(QStringLiteral("End"));
        const double totals = leftOf(QStringLiteral("Total"));
        const double effectiveness = leftOf(QString::fromUtf8("E\xEF\xAC\x80"));
        // A missing word gives -1, which breaks this chain, so the check also proves each caption
        // is there.
        EXPECT_TRUE(0 <= night && night < start && start < end && end < totals &&
                    totals < effectiveness)
            << night << " " << start << " " << end << " " << totals << " " << effectiveness;
    }
}

TEST_F(ReportPage, EndBeforeStartPrintsTheFooterOnly) {
    // An end before the start still gives a page and exit 0, with the footer alone.
    ASSERT_EQ(report({"--page", out("night.pdf"), "--range", "150:100", kTwoNights}).code, 0);
    const QString text = run(QStringLiteral("pdftotext"), {out("night.pdf"), "-"}).out;
    EXPECT_TRUE(text.contains(QLatin1String("Night Recording Selection")));
    EXPECT_TRUE(text.contains(QLatin1String("Dormivo version")));
    EXPECT_FALSE(text.contains(QLatin1String("Snoring Level")));
    const QString images = run(QStringLiteral("pdfimages"), {"-list", out("night.pdf")}).out;
    EXPECT_FALSE(images.contains(QLatin1String("image"))) << "no chart bitmap";
    // Lines holding only digits would be the chart's row numbers.
    EXPECT_FALSE(text.contains(
        QRegularExpression(QStringLiteral("^\\d+$"), QRegularExpression::MultilineOption)))
        << "no row numbers";
    // Rendered at 112 dpi, one pixel a unit. The ASSERT stops at the first curve pixel, so a
    // failure names one place instead of every pixel.
    const QImage page = rendered(out("night.pdf"), 112);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_FALSE(nearCurve(page.pixel(x, y))) << x << "," << y;
}

TEST_F(ReportPage, RefusesWhatItCannotPrintAndLeavesNoFile) {
    // A folder named like the target makes the write fail with "cannot write".
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
    struct Case {
        const char* name;
        QStringList args;
        int code;
        const char* message;
    };
    // As for charts, argument problems exit 64 and file problems 2.
    const Case cases[] = {
        {"no such folder", {"--page", out("none/a.pdf"), kTwoNights}, 2, "cannot write"},
        {"a folder in the way", {"--page", out("folder.pdf"), kTwoNights}, 2, "cannot write"},
        {"night beyond the file",
         {"--page", out("a.pdf"), "--night", "5", kTwoNights},
         64,
         "there is no night 5"},
        {"unreadable recording", {"--page", out("a.pdf"), out("missing.gnf")}, 2, "cannot open"},
        {"bad screen",
         {"--page", out("a.pdf"), "--screen", "1366", kTwoNights},
         64,
         "--screen needs WxH"},
        {"screen without page", {"--screen", "1366x768", kTwoNights}, 64, "go with --page"},
        {"paper without page", {"--paper", "letter", kTwoNights}, 64, "go with --page"},
        {"unknown paper",
         {"--page", out("a.pdf"), "--paper", "a3", kTwoNights},
         64,
         "--paper is a4 or letter"},
        {"page and chart",
         {"--page", out("a.pdf"), "--chart", out("a.png"), kTwoNights},
         64,
         "one at a time"},
    };
    for (const auto& c : cases) {
        const Outcome r = report(c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message)))
            << c.name << ": " << r.err.toStdString();
    }
    // folder.pdf is a directory and is not listed, but any PDF or temporary file a refused run
    // left would be.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no PDF, no leftovers";
}

} // namespace
} // namespace dormivo
