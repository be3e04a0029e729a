#include "tools/report/PagePicture.h"

#include "charts/ChartCaptions.h"
#include "charts/DrawNight.h"
#include "charts/NightPage.h"
#include "charts/PrintedPage.h"
#include "layout/ScreenChart.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "tools/report/ChartViewState.h"
#include "tools/report/ChosenNight.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"
#include "ui/PageFont.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace dormivo {

namespace {

constexpr PictureSize kDefaultScreen{1366, 768};

PrintedPage printedPage(const ChosenNight& night, PictureSize screen) {
    const StringTable strings;
    PrintedPage page;
    page.captions = loadChartCaptions(strings);
    page.texts.nightText = QString::fromLatin1(night.night.nightLabel);
    page.texts.startText = QString::fromLatin1(night.startEntry);
    page.texts.endText = QString::fromLatin1(night.endEntry);
    page.texts.tasText = QString::fromStdString(night.texts.tas);
    page.texts.tpaText = QString::fromStdString(night.texts.tpa);
    page.texts.erText = QString::fromStdString(night.texts.er);
    page.versionLine = QString::fromLatin1(kVersionLine);
    page.screen = QSize(screen.width, screen.height);
    return page;
}

bool printTo(QSaveFile& file, const ChosenNight& night, PictureSize screen) {
    const ChartSize client = chartClientSize(screen.width, screen.height);
    const ChartViewState view = chartViewAfterChoices(night, client.width, false);
    QPdfWriter pdf(&file);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    pdf.setTitle(QStringLiteral("Dormivo night ") + QString::fromLatin1(night.night.nightLabel));
    pdf.setCreator(QString::fromLatin1(kVersionLine));
    QPainter page;
    if (!page.begin(&pdf))
        return false;
    printNightPage(page, {0, 0, client.width, client.height},
                   NightChart{night.parsed->buckets, view.canvasWidth, pageFont()},
                   printedPage(night, screen));
    return page.end() && file.error() == QFileDevice::NoError;
}

} // namespace

int writePagePdf(const ReportOptions& options, const ChosenNight& night, std::FILE* err) {
    QSaveFile file(QString::fromStdString(options.pagePath));
    if (!file.open(QIODevice::WriteOnly) ||
        !printTo(file, night, options.screen.value_or(kDefaultScreen)) || !file.commit()) {
        std::fprintf(err, "dormivo-report: cannot write %s: %s\n", options.pagePath.c_str(),
                     qPrintable(file.errorString()));
        file.cancelWriting();
        return kReportCannotRead;
    }
    return kReportOk;
}

} // namespace dormivo
