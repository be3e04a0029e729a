#pragma once

#include "analysis/report/PeriodReport.h"

#include <QPageSize>

#include <functional>

class QPdfWriter;

namespace dormivo {

class NightPages;
class StringTable;

enum class ReportOutcome {
    Written,
    Cancelled,
    Failed,          // the PDF could not be written
    NightUnreadable, // a night's page could not be read (the recording changed)
};

// How the report is written: on what paper, with each night's page (when
// `nightPages` is given), and who hears of each page begun, 1-based, and may
// stop the writing by returning false.
struct ReportWriting {
    QPageSize paper{QPageSize::A4};
    NightPages* nightPages = nullptr;
    std::function<bool(int page, int pages)> progress;
};

// Writes the report of the period onto a PDF writer no page of which was
// painted yet, in landscape: a first page with the recording, its remark, the
// period, the date printed and the statistics of the period (running on to
// the next page when they do not fit), a page with the chart of the period,
// the table of its nights over as many pages as it takes, and then each
// night's page as Print prints it. Every page but the nights' own names the
// recording and counts the pages. Texts stay text.
ReportOutcome writePeriodReport(QPdfWriter& pdf, const PeriodReport& report,
                                const StringTable& strings, const ReportWriting& writing);

} // namespace dormivo
