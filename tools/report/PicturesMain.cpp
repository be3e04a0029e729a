// dormivo-report-pictures: the pictures of dormivo-report (--chart, --page) and
// its report of a period (--report), which it hands here so that its other
// reports never load Qt's GUI libraries.
#include "analysis/AnalysisFlow.h"
#include "tools/report/ChartPicture.h"
#include "tools/report/PagePicture.h"
#include "tools/report/PictureNight.h"
#include "tools/report/Report.h"
#include "tools/report/ReportOptions.h"
#include "tools/report/ReportPdf.h"

#include <QGuiApplication>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace dormivo;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const auto options = parseReportOptions(args, error);
    if (!options || !options->picture()) {
        std::fprintf(stderr,
                     "dormivo-report: %s\nTry 'dormivo-report --help' for more information.\n",
                     options ? "no picture asked for" : error.c_str());
        return kReportUsageError;
    }
    // A picture needs no display: draw off screen unless told otherwise.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!options->reportPath.empty()) {
        QGuiApplication app(argc, argv);
        return writeReportPdf(*options, stderr);
    }
    const bool page = !options->pagePath.empty();
    const int chartWidth = page ? pageChartWidth(*options) : chartPictureSize(*options).width;
    AnalysisFlow flow(chartWidth);
    if (const int code = choosePictureNight(*options, chartWidth, flow, stderr); code != kReportOk)
        return code;
    QGuiApplication app(argc, argv);
    const ChartRequest& request = flow.view().chart;
    if (page)
        return writePagePdf(*options, request, stderr);
    return writeChartPicture(*options, request, stderr);
}
