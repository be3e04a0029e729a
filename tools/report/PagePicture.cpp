/*
 * Prints the chosen night's chart as a one-page landscape PDF into a memory buffer, then commits
 * it to pagePath through QSaveFile, so the file appears whole or not at all. pageScreen supplies
 * the screen size (default 1366 x 768) to both pageChartWidth and the printing, so the chart width
 * the flow is built with matches the page it is printed from.
 */
#include "tools/report/PagePicture.h"

#include "analysis/AnalysisFlow.h"
#include "analysis/report/NightPages.h"
#include "charts/ChartCaptions.h"
#include "layout/ScreenChart.h"
#include "platform/SaveWhole.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace dormivo {

namespace {

constexpr PictureSize kDefaultScreen{1366, 768};

PictureSize pageScreen(const ReportOptions& options) {
    return options.screen.value_or(kDefaultScreen);
}

// Fails when the painter cannot begin on the writer or when ending the painting fails; the title
// and creator go into the PDF's document information.
bool printTo(QIODevice& out, const ChartRequest& night, PictureSize screen, Paper paper) {
    QPdfWriter pdf(&out);
    pdf.setPageSize(QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setTitle(QStringLiteral("Dormivo night ") + QString::fromLatin1(night.texts.night));
    pdf.setCreator(QString::fromLatin1(kVersionLine));
    QPainter page;
    if (!page.begin(&pdf))
        return false;
    const StringTable strings;
    printChosenNight(page, night, QSize(screen.width, screen.height), loadChartCaptions(strings));
    return page.end();
}

} // namespace

int pageChartWidth(const ReportOptions& options) {
    const PictureSize screen = pageScreen(options);
    return chartClientSize(screen.width, screen.height).width;
}

int writePagePdf(const ReportOptions& options, const ChartRequest& night, std::FILE* err) {
    QSaveFile file(QString::fromStdString(options.pagePath));
    QBuffer printed;
    printed.open(QIODevice::WriteOnly);
    // The operands run in order, so the file is opened before any printing; on any failure
    // cancelWriting drops the temporary file and nothing appears at pagePath.
    if (!openWhole(file) ||
        !printTo(printed, night, pageScreen(options), options.paper.value_or(Paper::A4)) ||
        !saveWhole(file, printed.data())) {
        std::fprintf(err, "dormivo-report: cannot write %s: %s\n", options.pagePath.c_str(),
                     qPrintable(file.errorString()));
        file.cancelWriting();
        return kReportCannotRead;
    }
    return kReportOk;
}

} // namespace dormivo
