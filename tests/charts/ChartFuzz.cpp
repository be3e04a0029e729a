// A night and a view of it from the fuzzer's bytes, drawn as the analysis
// screen and dormivo-report draw them: into a small picture and onto a
// page. The night comes from the reader's own parser (one bucket to a day
// and more of samples) and then takes labels of any length; the view is the
// analysis flow's (the whole night, then a range spread over the chart, or
// any canvas width and scroll a window could be left with). The painter must
// come back as it went in, and nothing may read or write out of bounds.
#include "analysis/NightParser.h"
#include "analysis/SampleDating.h"
#include "charts/DrawNight.h"
#include "charts/NightPage.h"
#include "charts/PrintedPage.h"
#include "layout/CanvasRule.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace dormivo;

void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

// Sample lines every few seconds to every few hours from 22:00 on, so a
// night holds one bucket or runs past the last one (a day and more).
ParsedNight parsedNight(FuzzedDataProvider& bytes) {
    ParsedNight night;
    const auto date = labelDate("[2013-05-07 22:00:00]");
    check(date.has_value());
    NightParser parser(night, *date);
    std::string text = "TAMOSTART:[2013-05-07 22:00:00][1][1]\n";
    const int lines = bytes.ConsumeIntegralInRange(0, 3000);
    const int step = bytes.ConsumeIntegralInRange(1, 4000);
    long seconds = 22 * 3600;
    for (int i = 0; i < lines && bytes.remaining_bytes() > 0; ++i) {
        seconds += bytes.ConsumeBool() ? step : bytes.ConsumeIntegralInRange(0, 90);
        char line[40];
        std::snprintf(line, sizeof line, "[%02ld:%02ld:%02ld]:[%d][%x][%d]\n",
                      seconds / 3600 % 24, seconds / 60 % 60, seconds % 60,
                      bytes.ConsumeIntegralInRange(0, 9), bytes.ConsumeIntegralInRange(0, 0xfff),
                      bytes.ConsumeIntegralInRange(0, 9));
        text += line;
    }
    parser.feed(text.data(), text.data() + text.size());
    parser.finish();
    return night;
}

QString anyText(FuzzedDataProvider& bytes, std::size_t longest) {
    return QString::fromLatin1(bytes.ConsumeRandomLengthString(longest));
}

ChartCaptions anyCaptions(FuzzedDataProvider& bytes) {
    ChartCaptions c;
    for (QString* caption : {&c.snoring, &c.level, &c.head, &c.position, &c.pillow, &c.action,
                             &c.nightSelection, &c.startTime, &c.endTime,
                             &c.totalActualSnoringTime, &c.totalPillowActionTime, &c.effectiveness})
        *caption = anyText(bytes, 40);
    return c;
}

struct PainterState {
    QPen pen;
    QBrush brush;
    QFont font;
    QTransform transform;

    explicit PainterState(const QPainter& p)
        : pen(p.pen()), brush(p.brush()), font(p.font()), transform(p.combinedTransform()) {}
    bool operator==(const PainterState& o) const {
        return pen == o.pen && brush == o.brush && font == o.font && transform == o.transform;
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("TZ", "Europe/Berlin", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const int width = bytes.ConsumeIntegralInRange(1, 400);
    const int height = bytes.ConsumeIntegralInRange(1, 300);
    const ChartRect client{0, 0, width, height};

    auto parsed = std::make_unique<ParsedNight>(parsedNight(bytes));
    NightBuckets& night = parsed->buckets;
    // Labels of any length, where the file had ten characters.
    const int relabelled = bytes.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < relabelled; ++i)
        night.timeLabels[static_cast<std::size_t>(bytes.ConsumeIntegralInRange(0, kBucketSlots - 1))] =
            bytes.ConsumeRandomLengthString(300);
    night.rangeStart = bytes.ConsumeIntegralInRange(0, kMaxBuckets - 1);
    night.rangeEnd = bytes.ConsumeIntegralInRange(0, kMaxBuckets - 1);

    // The canvas as the flow lays it out, or as a resized window leaves it.
    int canvasWidth = wholeNightCanvasWidth(width);
    int scrollX = 0;
    if (bytes.ConsumeBool()) {
        const CanvasPlacement p = placeCanvas(canvasWidth, width, night.rangeStart, night.rangeEnd,
                                              false, true);
        canvasWidth = p.canvasWidth;
        scrollX = clampedScrollX(p.scrollX.value_or(0), canvasWidth, width);
    } else if (bytes.ConsumeBool()) {
        canvasWidth = bytes.ConsumeIntegralInRange(-20000000, 20000000);
        scrollX = bytes.ConsumeIntegralInRange(0, std::max(0, scrollExtent(canvasWidth)));
    }
    QFont font;
    font.setPixelSize(bytes.ConsumeIntegralInRange(1, 40));
    const NightChart chart{night, canvasWidth, font};

    QImage screen(width, height, QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        painter.translate(-scrollX, 0);
        const PainterState before(painter);
        DrawNight(painter, client, chart);
        check(PainterState(painter) == before);
    }

    PrintedPage printing;
    printing.captions = anyCaptions(bytes);
    printing.texts = {anyText(bytes, 300), anyText(bytes, 300), anyText(bytes, 300),
                      anyText(bytes, 40),  anyText(bytes, 40),  anyText(bytes, 40)};
    printing.versionLine = anyText(bytes, 80);
    printing.screen = QSize(bytes.ConsumeIntegralInRange(640, 16384),
                            bytes.ConsumeIntegralInRange(640, 16384));
    // A small sheet at a coarse resolution keeps each run quick.
    QImage paper(bytes.ConsumeIntegralInRange(20, 300), bytes.ConsumeIntegralInRange(20, 300),
                 QImage::Format_RGB32);
    const int dotsPerMeter = bytes.ConsumeIntegralInRange(400, 12000);
    paper.setDotsPerMeterX(dotsPerMeter);
    paper.setDotsPerMeterY(bytes.ConsumeIntegralInRange(400, 12000));
    paper.fill(Qt::white);
    QPainter page(&paper);
    const PainterState before(page);
    printNightPage(page, client, chart, printing);
    check(PainterState(page) == before);
    return 0;
}
