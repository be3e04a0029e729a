// The analysis page through its widgets, offscreen, beside a chart that
// notes what it was asked to show.
#include "analysis/ui/CExplanDlg.h"
#include "analysis/ui/CUnderFormView.h"
#include "charts/FooterTexts.h"
#include "charts/NightChartView.h"
#include "layout/AnalysisPageLayout.h"
#include "layout/CanvasRule.h"
#include "platform/StringTable.h"
#include "tests/support/RecordedMessages.h"
#include "ui/Artwork.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace dormivo::test {
namespace {

// The chart's visible width on a 1366 x 768 screen.
constexpr int kChartWidth = 1270;

// Stands in for the night chart. It records each showChart request and counts prints, and reports
// a fixed client width so the tests can compute the expected canvas widths themselves.
struct RecordingChart final : NightChartView {
    // One entry per showChart call, so a test can count redraws and tell whether each one
    // scrolled.
    struct Shown {
        int canvasWidth;
        bool scrolled;
        int rangeStart;
        int rangeEnd;
    };
    QWidget* widget() override { return nullptr; }
    void OnInitialUpdate() override {}
    int clientWidth() const override { return kChartWidth; }
    void showChart(const ChartRequest& request) override {
        // request.night is dereferenced: every showChart must carry a night. An empty file shows
        // as bucketCount 0.
        bucketCount = request.night->bucketCount;
        rangeStart = request.rangeStart;
        rangeEnd = request.rangeEnd;
        footer = footerTexts(request.texts);
        // scrolled records only whether a scroll position was given, not its value.
        shown.push_back({request.canvasWidth, request.scrollX.has_value(), rangeStart, rangeEnd});
    }
    void clearNight() override {}
    void filePrint() override { ++printed; }
    void filePrintPreview() override {}
    void filePrintSetup() override {}
    void setPointerListener(ChartPointerListener*) override {}

    // -1 until the first showChart, to tell "never shown" from an empty night.
    int bucketCount = -1;
    int rangeStart = -1;
    int rangeEnd = -1;
    FooterTexts footer;
    std::vector<Shown> shown;
    int printed = 0;
};

// Three nights of 5, 3 and 5 sample lines, each under its own TAMOSTART header, with CRLF line
// ends.
const char* kThreeNights = "Remarks:three nights\r\n"
                           "TAMOSTART:[2013-05-07 22:30:15][1][1]\r\n"
                           "[22:30:15]:[0][0][0]\r\n"
                           "[22:30:45]:[2][1f0][0]\r\n"
                           "[22:31:15]:[3][1f0][1]\r\n"
                           "[22:31:45]:[0][1f0][1]\r\n"
                           "[22:32:15]:[0][0][0]\r\n"
                           "TAMOSTART:[2013-05-08 22:10:00][1][1]\r\n"
                           "[22:10:00]:[0][30][0]\r\n"
                           "[22:10:30]:[1][30][0]\r\n"
                           "[22:11:00]:[0][0][2]\r\n"
                           "TAMOSTART:[2013-05-09 23:00:00][1][1]\r\n"
                           "[23:00:00]:[0][fff][0]\r\n"
                           "[23:00:30]:[4][ff][3]\r\n"
                           "[23:01:00]:[0][f][3]\r\n"
                           "[23:01:30]:[0][0][0]\r\n"
                           "[23:02:00]:[0][0][0]\r\n";

// Twenty minutes of samples every 30 s with no sensor cell ever set: a
// range entry every ten buckets.
QByteArray nightWithoutHead() {
    // The samples run from 22:00:00 to 22:19:30. i/2 gives the minute and i%2*30 the seconds, both
    // zero-padded to two digits, so i = 3 gives 22:01:30.
    QByteArray text = "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n";
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("[22:%1:%2]:[1][0][0]\r\n")
                    .arg(i / 2, 2, 10, QLatin1Char('0'))
                    .arg(i % 2 * 30, 2, 10, QLatin1Char('0'))
                    .toLatin1();
    return text;
}

class AnalysisPage : public ::testing::Test {
protected:
    // Overwrites any file of that name and returns its full path. The QFile closes on return, so
    // the bytes are on disk before the page reads them.
    QString write(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Replaces any earlier page, so one test can open several files. The recordingPath lambda
    // reads path each time it is asked, so later changes to path are seen.
    void open(const QString& recording, int screenClass = 3) {
        path = recording;
        AnalysisPageContext context{.strings = strings,
                                    .messages = messages,
                                    .recordingPath = [this] { return path; },
                                    .backToMonitoring = [this] { return backAnswer; },
                                    .screenClass = screenClass,
                                    .versionLine = QStringLiteral("Dormivo version 1.8.1")};
        // The page keeps the chart member, which outlives it because page is declared last and
        // destroyed first.
        page = std::make_unique<CUnderFormView>(std::move(context), chart);
        page->resize(1350, 130);
        // As in the main window: the page is on screen before it builds its controls.
        page->show();
        page->OnInitialUpdate();
    }

    // Controls are found by the object name "ctl" plus their id. Returns null if there is none.
    QComboBox* selector(int id) const {
        return page->findChild<QComboBox*>(QStringLiteral("ctl%1").arg(id));
    }
    // Not checked for null: the id must name an existing label.
    QString label(int id) const {
        return page->findChild<QLabel*>(QStringLiteral("ctl%1").arg(id))->text();
    }
    // Chooses an entry as the user does: the selector's activation.
    void choose(int id, int index) {
        // setCurrentIndex does not emit activated, the signal a user's choice sends, so it is
        // emitted by hand after the index is set.
        selector(id)->setCurrentIndex(index);
        emit selector(id)->activated(index);
    }
    // Text and caption joined per message, so a whole list can be compared at once.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& m : messages.shown)
            texts.push_back(m.text + QStringLiteral(" | ") + m.caption);
        return texts;
    }

    QTemporaryDir dir;
    StringTable strings;
    RecordedMessages messages;
    RecordingChart chart;
    QString path;
    // What the Back handler is told; false leaves the page without reading anything.
    bool backAnswer = true;
    // Declared after everything it refers to, so it is destroyed first.
    std::unique_ptr<CUnderFormView> page;
};

TEST_F(AnalysisPage, FirstShowingChoosesTheLastNightCutToTheHeadOnPillowStretch) {
    open(write("three.gnf", kThreeNights));
    ASSERT_EQ(selector(812)->count(), 3);
    EXPECT_EQ(selector(812)->currentText(), "[2013-05-09 23:00:00]");
    // 1058 is 1063 as a share of 1064: 30 s of 60 s = 50%. The next test has 60 of 90 s, which is
    // 33%.
    EXPECT_EQ(label(1063), "30s");
    EXPECT_EQ(label(1064), "60s");
    EXPECT_EQ(label(1058), "50%");
    ASSERT_FALSE(chart.shown.empty());
    EXPECT_TRUE(chart.shown.back().scrolled);
    // Stretched so the chosen range fills the chart's width.
    EXPECT_EQ(chart.shown.back().canvasWidth,
              rangeCanvasWidth(kChartWidth, chart.rangeStart, chart.rangeEnd))
        << "the range across the chart, not the whole night";
    EXPECT_EQ(chart.footer.nightText, "[2013-05-09 23:00:00]");
    EXPECT_EQ(chart.footer.tasText, "30s");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(selector(812)->isVisible());
    EXPECT_TRUE(page->findChild<QLabel*>(QStringLiteral("ctl1058"))->isVisible());
    EXPECT_FALSE(page->findChild<QLabel*>(QStringLiteral("ctl1065"))->isVisible())
        << "the supposable time is kept, not shown";
}

TEST_F(AnalysisPage, ChoosingAnEarlierNightTakesThatNightsOwnStretch) {
    open(write("three.gnf", kThreeNights));
    choose(812, 0);
    EXPECT_EQ(label(1063), "60s");
    EXPECT_EQ(label(1064), "90s");
    EXPECT_EQ(label(1058), "33%");
    // Five buckets, one per sample line of the first night.
    EXPECT_EQ(chart.bucketCount, 5);
    EXPECT_EQ(chart.footer.startText.left(10), "[22:30:15]");
}

// Each night is reached once by the user's choice and once by chooseNight, and the page must end
// in the same state, including how many times it redrew. 2 - night starts from the other end of
// the list; for the middle night it is the same entry.
TEST_F(AnalysisPage, ANightChosenFromElsewhereShowsWhatTheUsersChoiceShows) {
    open(write("three.gnf", kThreeNights));
    const auto state = [this] {
        return QStringList{selector(812)->currentText(),
                           selector(820)->currentText(),
                           selector(821)->currentText(),
                           label(1063),
                           label(1064),
                           label(1058),
                           chart.footer.startText,
                           chart.footer.endText,
                           QString::number(chart.shown.size())};
    };
    for (int night : {0, 1, 2}) {
        SCOPED_TRACE(night);
        choose(812, 2 - night);
        const std::size_t before = chart.shown.size();
        choose(812, night);
        const QStringList byUser = state();
        choose(812, 2 - night);
        // Drops the records made by the user's choice and the return trip, so both ways are
        // counted from the same start.
        chart.shown.resize(before);
        page->chooseNight(night);
        EXPECT_EQ(state(), byUser);
    }
    const QStringList shown = state();
    // 3 and -1 lie outside entries 0 to 2.
    page->chooseNight(3);
    page->chooseNight(-1);
    EXPECT_EQ(state(), shown) << "a night the selector does not hold changes nothing";
}

// With no set cell the range runs from entry 0 to entry 1. Entries come every ten buckets, so that
// is bucket 0 to bucket 10.
TEST_F(AnalysisPage, ANightWithNoSetCellRunsFromTheFirstToTheSecondEntry) {
    open(write("nohead.gnf", nightWithoutHead()));
    EXPECT_EQ(selector(820)->currentIndex(), 0);
    EXPECT_EQ(selector(821)->currentIndex(), 1);
    EXPECT_EQ(chart.rangeStart, 0);
    EXPECT_EQ(chart.rangeEnd, 10);
}

// Neither an end before its start nor a shared entry leaves a span. The time is 0 s, the figures
// are NA, and the chart is not reset to the whole night.
TEST_F(AnalysisPage, RangesWithoutFiguresShowNotAvailable) {
    open(write("nohead.gnf", nightWithoutHead()));
    const struct {
        const char* name;
        int start;
        int end;
    } cases[] = {{"end before start", 3, 1}, {"same entry in both", 2, 2}};
    for (const auto& c : cases) {
        choose(820, c.start);
        choose(821, c.end);
        EXPECT_EQ(label(1063), "0s") << c.name;
        EXPECT_EQ(label(1064), "NA") << c.name;
        EXPECT_EQ(label(1058), "NA") << c.name;
        EXPECT_NE(chart.shown.back().canvasWidth, wholeNightCanvasWidth(kChartWidth)) << c.name;
    }
}

// The file is replaced by the 40-sample night after the page has read it. Choosing an entry makes
// the page read it once more, list its one night and show its 40 buckets.
TEST_F(AnalysisPage, ANightChosenAfterTheFileChangedIsNeverShownUnderItsOldLabel) {
    const QString file = write("three.gnf", kThreeNights);
    open(file);
    int reread = 0;
    QObject::connect(page.get(), &CUnderFormView::recordingReread, [&] { ++reread; });
    // Cut and written anew with another recording while the screen is open.
    write("three.gnf", nightWithoutHead());
    choose(812, 0);
    EXPECT_EQ(reread, 1);
    ASSERT_EQ(selector(812)->count(), 1) << "the nights were listed again";
    EXPECT_EQ(selector(812)->currentText(), "[2013-05-07 22:00:00]");
    EXPECT_EQ(chart.bucketCount, 40) << "the night now under that label";
    EXPECT_TRUE(messages.shown.empty());
}

// A missing path, a directory and a FIFO. A plain blocking read of the FIFO would wait for a
// writer that never comes, so the test would hang if the page tried one.
TEST_F(AnalysisPage, UnreadableRecordingsGetTheReadersMessageAndNoNight) {
    QDir(dir.path()).mkdir("folder");
    const QString fifo = dir.filePath("fifo.gnf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = dir.filePath("missing.gnf");
    for (const QString& bad : {missing, dir.filePath("folder"), fifo}) {
        messages.shown.clear();
        open(bad);
        // The same message and caption for all three, and no night listed.
        EXPECT_EQ(messageTexts(), std::vector<QString>{"No file data founded! | Dormivo"})
            << bad.toStdString();
        EXPECT_EQ(selector(812)->count(), 0);
    }
}

// Random bytes with NULs (the length 14 keeps them), 4 MiB of 'x' with no line end, and a header
// with no samples. Only the last gets a message. All three show 0 s, NA and an empty chart.
TEST_F(AnalysisPage, FilesWithNothingToShowGiveAnEmptyAnalysis) {
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<QString> messages;
    } cases[] = {
        {"binary garbage", QByteArray("\x00\xff\x13TAMO\x00START\xfe", 14), {}},
        {"one huge line", QByteArray(4 << 20, 'x'), {}},
        {"a night without a sample line",
         "TAMOSTART:[2013-05-07 22:00:00][1][1]\r\n",
         {"Empty record!! | Dormivo"}},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        const QString file = write(QStringLiteral("bad.gnf"), c.bytes);
        open(file);
        EXPECT_EQ(messageTexts(), c.messages) << c.name;
        EXPECT_EQ(label(1063), "0s") << c.name;
        EXPECT_EQ(label(1064), "NA") << c.name;
        EXPECT_EQ(chart.bucketCount, 0) << c.name;
        QFile reread(file);
        ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
        // The file must be byte for byte what was written.
        EXPECT_EQ(reread.readAll(), c.bytes) << c.name << ": the analysis never writes";
    }
}

// Back (1014) reads the file that path names at the moment of the click. When backAnswer is false,
// nothing is read and the one-night list stays.
TEST_F(AnalysisPage, BackReloadsTheFileThatIsCurrentThenOrLeavesThePageAlone) {
    open(write("three.gnf", kThreeNights));
    path = write("other.gnf", nightWithoutHead());
    page->findChild<QPushButton*>(QStringLiteral("ctl1014"))->click();
    EXPECT_EQ(selector(812)->count(), 1);
    EXPECT_EQ(selector(812)->currentText(), "[2013-05-07 22:00:00]");

    backAnswer = false;
    path = write("third.gnf", kThreeNights);
    page->findChild<QPushButton*>(QStringLiteral("ctl1014"))->click();
    EXPECT_EQ(selector(812)->count(), 1) << "the program is ending: nothing is read";
}

TEST_F(AnalysisPage, PrintAsksTheChart) {
    open(write("three.gnf", kThreeNights));
    // 1201 is the print button. The page leaves printing to the chart.
    page->findChild<QPushButton*>(QStringLiteral("ctl1201"))->click();
    EXPECT_EQ(chart.printed, 1);
}

// A closed selector shows its entry's time of day whole, brackets included,
// in every size class: drawn at its size it shows the same text as drawn
// with room to spare. The night selector shows the night's whole label.
TEST_F(AnalysisPage, EachSelectorShowsItsEntryWhole) {
    // Every size class from 0 to 6, each on a freshly opened page.
    for (int screenClass = 0; screenClass <= 6; ++screenClass) {
        open(write("three.gnf", kThreeNights), screenClass);
        // 21 is the length of a bracketed night label, and 10 the length of a bracketed time of
        // day.
        for (const auto& [id, shown] :
             {std::pair{812, 21}, std::pair{820, 10}, std::pair{821, 10}}) {
            QComboBox* combo = selector(id);
            const QString text = combo->currentText().left(shown);
            // The text's advance plus 8 pixels of margin. If the closed box elided or clipped the
            // text, widening it by 200 pixels would change those pixels.
            const QRect textArea(0, 0, 8 + combo->fontMetrics().horizontalAdvance(text),
                                 combo->height());
            const QImage atItsSize = combo->grab(textArea).toImage();
            combo->resize(combo->width() + 200, combo->height());
            const QImage roomy = combo->grab(textArea).toImage();
            EXPECT_EQ(atItsSize, roomy)
                << "class " << screenClass << ", selector " << id << ": " << text.toStdString();
        }
    }
}

// The three buttons 1201, 1014 and 1206 share one left edge in each class. The separator edges
// move with the class.
TEST(AnalysisPageLayout, ControlsStandWhereTheirClassPutsThem) {
    const struct {
        int screenClass;
        int buttonsX;
        int separatorLeft;
        int separatorRight;
    } cases[] = {
        {0, 929, 414, 695}, {3, 1240, 458, 860}, {5, 1240, 448, 870}, {6, 1452, 518, 1030}};
    for (const auto& c : cases) {
        const AnalysisPageLayout layout = analysisPageLayout(c.screenClass);
        for (int button : {1201, 1014, 1206})
            EXPECT_EQ(layout.control(button).left, c.buttonsX) << c.screenClass;
        EXPECT_EQ(layout.separatorLeft, c.separatorLeft) << c.screenClass;
        EXPECT_EQ(layout.separatorRight, c.separatorRight) << c.screenClass;
    }
    // Class 3 unscaled: the values' group box and captions by the label shift.
    const AnalysisPageLayout three = analysisPageLayout(3);
    EXPECT_EQ(three.control(1057).left, 712);
    EXPECT_EQ(three.control(1053).left, 478);
    EXPECT_EQ(three.control(1063).left, 735);
}

} // namespace
} // namespace dormivo::test

namespace dormivo::test {
namespace {

// The test library's words are cut to 11 characters, and it brings no picture of its own.
TEST(Explanation, TitleAndButtonComeFromTheLibraryCutToElevenCharacters) {
    StringTable strings;
    ASSERT_TRUE(strings.loadLibrary(QStringLiteral("MultiLang_test.qm")));
    CExplanDlg dialog(strings);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Erklärung d"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("ctl1"))->text(),
              QString::fromUtf8("Schließen u"));
    EXPECT_EQ(dialog.picturePath(), explanationPicturePath())
        << "a library without its own picture shows the built-in one";
}

TEST(Explanation, EachShippedLanguageShowsItsOwnPicture) {
    // Each shipped library names a picture file of its own, and that file exists.
    for (const char* library : {"MultiLang_chn.qm", "MultiLang_ger.qm"}) {
        StringTable strings;
        ASSERT_TRUE(strings.loadLibrary(QString::fromLatin1(library))) << library;
        CExplanDlg dialog(strings);
        EXPECT_NE(dialog.picturePath(), explanationPicturePath()) << library;
        EXPECT_TRUE(QFile::exists(dialog.picturePath())) << library;
    }
}

} // namespace
} // namespace dormivo::test
