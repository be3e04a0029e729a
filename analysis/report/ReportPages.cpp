/*
 * Writes a period report to a PDF as landscape pages. The first page holds the report's details
 * and its statistics, followed by more statistics pages as needed, an overview chart page and the
 * table of nights over as many pages as it needs, then optionally one chart page per night of the
 * period. ReportLayout sizes both tables and counts the pages before anything is drawn, so every
 * footer can show the total. writePeriodReport then walks the pages in that order and asks the
 * progress callback before each one.
 */
#include "analysis/report/ReportPages.h"

#include "analysis/StatisticsTable.h"
#include "analysis/overview/OverviewChart.h"
#include "analysis/overview/OverviewPlot.h"
#include "analysis/report/NightPages.h"
#include "analysis/report/NightRows.h"
#include "analysis/report/PageTable.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "ui/PageFont.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace dormivo {

namespace {

constexpr double kMarginMillimetres = 12;
// Font sizes in points.
constexpr double kTitlePoints = 16;
constexpr double kHeadingPoints = 12;
constexpr double kTextPoints = 9;
constexpr double kTablePoints = 8;
constexpr double kFooterPoints = 7;

// The font keeps the page font's family and takes only the size and the weight.
QFont sized(double points, bool bold = false) {
    QFont font(pageFont().family());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString qText(const std::string& text) {
    return QString::fromStdString(text);
}

// The pages as they are laid out before any is drawn, so that each can say
// how many there are.
class ReportLayout {
public:
    // Members are initialised in declaration order: text_ must come before statistics_ and the
    // tables, and statistics_ before statisticsTable_, because statisticsRows, titles and
    // nightCells read them here. mm_ converts millimetres to device units, about 47.2 at 1200 dpi.
    ReportLayout(QPdfWriter& pdf, const PeriodReport& report, const StringTable& strings)
        : pdf_(pdf), report_(report), strings_(strings),
          text_([&strings](TextId id) { return strings.load(id).toStdString(); }),
          page_(0, 0, pdf.width(), pdf.height()), mm_(pdf.logicalDpiY() / 25.4),
          statistics_(statisticsTable(report.nights, {report.period}, periodTags(report), text_)),
          statisticsTable_({}, statisticsRows(), {false, true}),
          nightTable_(titles(), nightCells(),
                      {false, true, true, true, true, true, true, false, false}) {
        // The statistics table has no titles, so it has no heading row, and its value column is
        // set to the right; the night table's alignment flags follow NightColumn.
        statisticsTable_.layOut(sized(kTextPoints), &pdf_);
        // The tags take the rest of the page's width.
        nightTable_.layOut(sized(kTablePoints), &pdf_, static_cast<std::size_t>(NightColumn::Tags),
                           page_.width());
        // The room below the first page's fixed block, and below a later page's heading, each
        // measured down to the footer's reserve.
        const double firstRoom = contentBottom() - firstPageTop();
        const double laterRoom = contentBottom() - headingBottom();
        // The statistics are narrow: as many blocks of them stand side by side
        // as the page is wide enough for.
        const double gap = 8 * mm_;
        // n blocks need n widths and n - 1 gaps, hence (page + gap) / (table + gap): a page 13000
        // wide with tables 3000 wide and gaps of 378 gives 13378 / 3378, so 3 blocks.
        blocks_ = std::max<std::size_t>(
            1, static_cast<std::size_t>((page_.width() + gap) / (statisticsTable_.width() + gap)));
        blockGap_ = gap;
        firstBlockRows_ = statisticsTable_.rowsFitting(firstRoom);
        laterBlockRows_ = statisticsTable_.rowsFitting(laterRoom);
        // Rows read down block by block, so the first page takes at most blocks_ times
        // firstBlockRows_ of them.
        statisticsOnFirst_ = std::min(statisticsTable_.rows(), blocks_ * firstBlockRows_);
        nightsPerPage_ = nightTable_.rowsFitting(laterRoom);
    }

    int statisticsPages() const {
        const std::size_t rest = statisticsTable_.rows() - statisticsOnFirst_;
        const std::size_t perPage = blocks_ * laterBlockRows_;
        // With 100 rows, 3 blocks, 10 rows a block on the first page and 20 on later ones: 30 go
        // first, and the other 70, at 60 a page, need 2 more pages, 3 in all.
        return 1 + static_cast<int>((rest + perPage - 1) / perPage);
    }
    int nightTablePages() const {
        // Never fewer than one page, so an empty table still gets its heading and the no-nights
        // text.
        return std::max(
            1, static_cast<int>((nightTable_.rows() + nightsPerPage_ - 1) / nightsPerPage_));
    }
    // The 1 is the chart page between the statistics and the table of nights.
    int reportPages() const { return statisticsPages() + 1 + nightTablePages(); }

    void drawFirstPage(QPainter& painter) const {
        double y = page_.top();
        painter.setFont(sized(kTitlePoints, true));
        painter.setPen(Qt::black);
        const QFontMetricsF title(painter.font(), &pdf_);
        painter.drawText(QRectF(page_.left(), y, page_.width(), title.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, strings_.load(text::kReportTitle));
        y += title.height() * 1.4;
        const QFont label = sized(kTextPoints, true);
        const QFont plain = sized(kTextPoints);
        const QFontMetricsF metrics(plain, &pdf_);
        double labelWidth = 0;
        // The values' column starts after the widest bold caption plus 3 mm.
        for (const QString& caption : captions())
            labelWidth =
                std::max(labelWidth, QFontMetricsF(label, &pdf_).horizontalAdvance(caption));
        labelWidth += 3 * mm_;
        // The values come in the captions' order; the time printed is written with the C locale
        // and a fixed pattern, whatever the user's language.
        const QString values[] = {
            report_.recording, report_.remark, periodText(),
            QLocale::c().toString(report_.printed, QStringLiteral("yyyy-MM-dd HH:mm"))};
        for (std::size_t i = 0; i < std::size(values); ++i) {
            painter.setFont(label);
            painter.drawText(QRectF(page_.left(), y, labelWidth, metrics.height()),
                             Qt::AlignLeft | Qt::AlignTop, captions()[i]);
            painter.setFont(plain);
            const QRectF room(page_.left() + labelWidth, y, page_.width() - labelWidth,
                              metrics.height() * kRemarkLines);
            QRectF used;
            painter.drawText(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, values[i],
                             &used);
            // A value may wrap to kRemarkLines lines; y moves by the height it used, at least one
            // line and at most the room, plus a gap of 0.3 line.
            y += std::max(metrics.height(), std::min(used.height(), room.height())) +
                 metrics.height() * 0.3;
        }
        y += metrics.height();
        drawHeading(painter, y, strings_.load(text::kReportStatistics));
        drawStatistics(painter, y + headingHeight(), 0, firstBlockRows_);
    }

    // The statistics that did not fit on the first page.
    void drawStatisticsPage(QPainter& painter, int page) const {
        // page counts from 1 for the first page after the first one; with the numbers above, page
        // 2 starts at row 30 + 60 = 90.
        const std::size_t first =
            statisticsOnFirst_ + static_cast<std::size_t>(page - 1) * blocks_ * laterBlockRows_;
        drawHeading(painter, page_.top(), strings_.load(text::kReportStatistics));
        drawStatistics(painter, headingBottom(), first, laterBlockRows_);
    }

    void drawChartPage(QPainter& painter) const {
        drawHeading(painter, page_.top(), strings_.load(text::kReportOverview));
        OverviewPlot plot;
        // Grouping is by day, given the locale's first day of the week; all nights go in before
        // the period is set.
        plot.setGrouping(Grouping::Day, static_cast<int>(QLocale().firstDayOfWeek()));
        plot.addNights(report_.nights);
        plot.setPeriod(report_.period);
        std::vector<bool> tagged;
        // One flag per night position, set when the night carries any journal tag.
        for (const auto& tags : report_.tags.ofNight)
            tagged.push_back(!tags.empty());
        painter.setFont(sized(kTablePoints));
        const QRect area(page_.left(), static_cast<int>(headingBottom()), page_.width(),
                         static_cast<int>(contentBottom() - headingBottom()));
        drawOverview(painter, area,
                     OverviewPicture{&plot, overviewTexts(strings_, Grouping::Day), tagged});
    }

    void drawNightTablePage(QPainter& painter, int page) const {
        drawHeading(painter, page_.top(), strings_.load(text::kReportNights));
        // page counts from 0 here, so page 2 starts at row 2 × nightsPerPage_.
        const std::size_t first = static_cast<std::size_t>(page) * nightsPerPage_;
        nightTable_.draw(painter, QPointF(page_.left(), headingBottom()), first, nightsPerPage_);
        // With no rows, only the table's heading row is drawn, and the text goes a row below it.
        if (nightTable_.rows() == 0) {
            painter.setFont(sized(kTextPoints));
            painter.drawText(QRectF(page_.left(), headingBottom() + 2 * nightTable_.rowHeight(),
                                    page_.width(), nightTable_.rowHeight()),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             strings_.load(text::kOverviewNoNights));
        }
    }

    void drawFooter(QPainter& painter, int page, int pages) const {
        painter.save();
        const QFont font = sized(kFooterPoints);
        painter.setFont(font);
        painter.setPen(QColor(90, 90, 90));
        const double height = QFontMetricsF(font, &pdf_).height();
        // QRect::bottom is the last row inside the rect, so + 1 puts the line's foot on the page's
        // lower edge; both texts share the line, one at each end.
        const QRectF line(page_.left(), page_.bottom() + 1 - height, page_.width(), height);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         report_.recording + QStringLiteral("  ·  ") + periodDaysText());
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         strings_.load(text::kReportPage).arg(page).arg(pages));
        painter.restore();
    }

private:
    // A remark of many lines takes at most this many on the first page.
    static constexpr int kRemarkLines = 4;

    std::vector<QString> captions() const {
        return {strings_.load(text::kReportRecording), strings_.load(text::kReportRemark),
                strings_.load(text::kReportPeriod), strings_.load(text::kReportPrinted)};
    }

    QString periodDaysText() const {
        // Either end of the period missing gives the no-figure text.
        if (!report_.days.first || !report_.days.last)
            return QString::fromLatin1(kNoFigure);
        return strings_.load(text::kReportPeriodDays)
            .arg(qText(report_.days.first->text()), qText(report_.days.last->text()));
    }

    QString periodText() const {
        // The statistics table has a single column, for report.period, whose statistics give the
        // counts of nights and dates.
        const PeriodStatistics& s = statistics_.columns.front().statistics;
        return periodDaysText() + QStringLiteral(";  ") +
               strings_.load(text::kReportNightsCount).arg(s.nights).arg(s.dates);
    }

    std::vector<std::vector<std::string>> statisticsRows() const {
        std::vector<std::vector<std::string>> rows;
        for (const StatisticsRow& row : statistics_.rows)
            rows.push_back({row.label, row.cells.front().text});
        return rows;
    }

    std::vector<std::string> titles() const {
        const auto all = nightColumnTitles(text_);
        return {all.begin(), all.end()};
    }

    std::vector<std::vector<std::string>> nightCells() const {
        std::vector<std::vector<std::string>> cells;
        for (const NightRow& row : nightRows(report_, text_))
            cells.emplace_back(row.cells.begin(), row.cells.end());
        return cells;
    }

    double headingHeight() const {
        return QFontMetricsF(sized(kHeadingPoints, true), &pdf_).height() * 1.5;
    }
    double headingBottom() const { return page_.top() + headingHeight(); }
    // The first page's heading block: title, four lines (a remark of a few),
    // the heading of the statistics.
    double firstPageTop() const {
        // This follows drawFirstPage: the title at 1.4, three one-line values at 1.3 lines each,
        // the remark at kRemarkLines, then the remark's 0.3 gap and the blank line (1.3), then the
        // heading. A four-line remark gives 3.9 + 4 + 1.3 = 9.2 lines, just what is drawn; a
        // shorter remark leaves space over, and another value that wraps uses more.
        const double line = QFontMetricsF(sized(kTextPoints), &pdf_).height();
        return page_.top() + QFontMetricsF(sized(kTitlePoints, true), &pdf_).height() * 1.4 +
               line * (1.3 * 3 + kRemarkLines + 1.3) + headingHeight();
    }
    double contentBottom() const {
        // Two footer-font lines are kept free above the page's bottom, and the footer takes the
        // lowest of them.
        return page_.bottom() - 2 * QFontMetricsF(sized(kFooterPoints), &pdf_).height();
    }

    // Blocks of `rows` statistics side by side from the row `first` on.
    void drawStatistics(QPainter& painter, double y, std::size_t first, std::size_t rows) const {
        // Block b starts at row first + b × rows and stands b × (table width + gap) to the right;
        // blocks stop once one would start past the last row.
        for (std::size_t b = 0; b < blocks_ && first + b * rows < statisticsTable_.rows(); ++b)
            statisticsTable_.draw(painter,
                                  QPointF(page_.left() + static_cast<double>(b) *
                                                             (statisticsTable_.width() + blockGap_),
                                          y),
                                  first + b * rows, rows);
    }

    void drawHeading(QPainter& painter, double y, const QString& heading) const {
        painter.setFont(sized(kHeadingPoints, true));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(page_.left(), y, page_.width(), headingHeight()),
                         Qt::AlignLeft | Qt::AlignTop, heading);
    }

    QPdfWriter& pdf_;
    const PeriodReport& report_;
    const StringTable& strings_;
    TextLoader text_;
    QRect page_;
    double mm_;
    StatisticsTable statistics_;
    PageTable statisticsTable_;
    PageTable nightTable_;
    std::size_t blocks_ = 1;
    double blockGap_ = 0;
    std::size_t firstBlockRows_ = 1;
    std::size_t laterBlockRows_ = 1;
    std::size_t statisticsOnFirst_ = 0;
    std::size_t nightsPerPage_ = 1;
};

} // namespace

ReportOutcome writePeriodReport(QPdfWriter& pdf, const PeriodReport& report,
                                const StringTable& strings, const ReportWriting& writing) {
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    // The page layout is set before painting begins and before ReportLayout reads the writer's
    // size, which depends on the paper and the margins.
    pdf.setPageLayout(
        QPageLayout(writing.paper, QPageLayout::Landscape, margins, QPageLayout::Millimeter));
    pdf.setTitle(strings.load(text::kReportTitle) + QStringLiteral(" - ") + report.recording);
    pdf.setCreator(QString::fromLatin1(kVersionLine));
    QPainter painter;
    if (!painter.begin(&pdf))
        return ReportOutcome::Failed;
    const ReportLayout layout(pdf, report, strings);
    const int nightPages = writing.nightPages ? static_cast<int>(report.positions.size()) : 0;
    // The total is known before the first page is drawn, so each footer can show it.
    const int pages = layout.reportPages() + nightPages;
    int page = 0;
    // Each page after the first begins on a new sheet; false: stopped.
    const auto begin = [&] {
        if (page > 0)
            pdf.newPage();
        ++page;
        return !writing.progress || writing.progress(page, pages);
    };
    const auto stop = [&] {
        painter.end();
        return ReportOutcome::Cancelled;
    };
    if (!begin())
        return stop();
    layout.drawFirstPage(painter);
    layout.drawFooter(painter, page, pages);
    for (int s = 1; s < layout.statisticsPages(); ++s) {
        if (!begin())
            return stop();
        layout.drawStatisticsPage(painter, s);
        layout.drawFooter(painter, page, pages);
    }
    if (!begin())
        return stop();
    layout.drawChartPage(painter);
    layout.drawFooter(painter, page, pages);
    for (int t = 0; t < layout.nightTablePages(); ++t) {
        if (!begin())
            return stop();
        layout.drawNightTablePage(painter, t);
        layout.drawFooter(painter, page, pages);
    }
    // Night pages get no footer; they follow the period's positions in order.
    for (int n = 0; n < nightPages; ++n) {
        if (!begin())
            return stop();
        // A night that cannot be read ends the whole report as NightUnreadable, after the painter
        // is ended.
        if (!writing.nightPages->print(painter, report.positions[static_cast<std::size_t>(n)])) {
            painter.end();
            return ReportOutcome::NightUnreadable;
        }
    }
    // A painter that fails to end turns a complete run into Failed.
    return painter.end() ? ReportOutcome::Written : ReportOutcome::Failed;
}

} // namespace dormivo
