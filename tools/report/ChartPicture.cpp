/*
 * Draws the chart view's client area into memory as PNG or SVG, then stores it at
 * options.chartPath through a QSaveFile, so the target changes only when drawing and writing both
 * succeed. writeChartPicture picks the picture size and where the view stands. With --whole that
 * is the whole-night canvas at scroll 0; otherwise it is the request's canvas and scroll. It then
 * hands a painter to writePng or writeSvg. Both writers share paintClient, which fills the
 * background and shifts the canvas by the scroll before DrawNight paints it.
 */
#include "tools/report/ChartPicture.h"

#include "analysis/AnalysisFlow.h"
#include "charts/ChartStyle.h"
#include "charts/DrawNight.h"
#include "layout/CanvasRule.h"
#include "platform/SaveWhole.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"
#include "ui/PageFont.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace dormivo {

namespace {

// The chart view's client area on a 1366 x 768 screen.
constexpr PictureSize kDefaultChartSize{1270, 560};

// Where the chart view stands after the request: its canvas and the
// position it is scrolled to.
struct ViewPlace {
    int canvasWidth = 0;
    int scrollX = 0;
};

// Paints the client area as the view paints it: white, then the canvas
// scrolled to the view's position.
void paintClient(QPainter& painter, const ChartRequest& request, PictureSize size,
                 const ViewPlace& view) {
    painter.fillRect(0, 0, size.width, size.height, QColor(chartColour::kBackground));
    // Shifting left by scrollX puts canvas x = scrollX at client x 0. With scrollX 300 and a
    // 1270-wide client, canvas x 300 to 1569 shows.
    painter.translate(-view.scrollX, 0);
    DrawNight(painter, {0, 0, size.width, size.height},
              NightChart{*request.night, view.canvasWidth, pageFont()});
}

bool writePng(QIODevice& out, const ChartRequest& night, PictureSize size, const ViewPlace& view) {
    // RGB32 has no alpha, so the background fill is opaque. A null image means the size could not
    // be allocated, and that counts as a drawing failure.
    QImage image(size.width, size.height, QImage::Format_RGB32);
    if (image.isNull())
        return false;
    QPainter painter(&image);
    paintClient(painter, night, size, view);
    // The painter is ended before saving so the image holds everything painted.
    painter.end();
    return image.save(&out, "PNG");
}

bool writeSvg(QIODevice& out, const ChartRequest& night, PictureSize size, const ViewPlace& view) {
    QSvgGenerator svg;
    svg.setOutputDevice(&out);
    svg.setSize(QSize(size.width, size.height));
    // The view box equals the size, so one SVG unit is one client pixel.
    svg.setViewBox(QRect(0, 0, size.width, size.height));
    svg.setTitle(QStringLiteral("Dormivo night chart"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    paintClient(painter, night, size, view);
    // end() reports whether the generator finished its output, and that result is the writer's
    // result.
    return painter.end();
}

} // namespace

PictureSize chartPictureSize(const ReportOptions& options) {
    return options.chartSize.value_or(kDefaultChartSize);
}

int writeChartPicture(const ReportOptions& options, const ChartRequest& night, std::FILE* err) {
    const PictureSize size = chartPictureSize(options);
    // A missing scroll position in the request is taken as 0, the left end of its canvas.
    const ViewPlace view = options.whole ? ViewPlace{wholeNightCanvasWidth(size.width), 0}
                                         : ViewPlace{night.canvasWidth, night.scrollX.value_or(0)};
    QSaveFile file(QString::fromStdString(options.chartPath));
    if (!openWhole(file)) {
        std::fprintf(err, "dormivo-report: cannot write %s: %s\n", options.chartPath.c_str(),
                     qPrintable(file.errorString()));
        return kReportCannotRead;
    }
    // The picture is built fully in memory first, so a drawing failure never reaches the file.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    const bool drawn = options.chartFormat == ChartFormat::Svg
                           ? writeSvg(picture, night, size, view)
                           : writePng(picture, night, size, view);
    if (!drawn || !saveWhole(file, picture.data())) {
        std::fprintf(err, "dormivo-report: cannot write %s: %s\n", options.chartPath.c_str(),
                     qPrintable(file.errorString()));
        // Cancelling drops the temporary output, so an existing file at chartPath stays as it was.
        file.cancelWriting();
        return kReportCannotRead;
    }
    return kReportOk;
}

} // namespace dormivo
