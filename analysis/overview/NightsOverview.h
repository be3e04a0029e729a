#pragma once

#include "analysis/overview/OverviewWorker.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <vector>

class QAreaSeries;
class QBarSet;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QProgressBar;
class QPushButton;
class QScatterSeries;
class QValueAxis;

namespace dormivo {

class StringTable;

// Every night of a recording by date: bars of TAS and TPA, a line of the
// effectiveness on a second axis, and a hatched mark where a night has no
// figures. The nights are read in the worker's thread and drawn as they
// come; hovering a night shows its figures, double-clicking it asks for it
// on the analysis page.
class NightsOverview : public QWidget {
    Q_OBJECT
public:
    explicit NightsOverview(const StringTable& strings, QWidget* parent = nullptr);
    ~NightsOverview() override;

    // Reads the nights of `path` afresh; a run still going is cancelled.
    void open(const QString& path);
    void cancel();
    bool running() const { return running_; }

    // The nights read so far; those that came last may wait a moment to be drawn.
    const std::vector<OverviewNight>& nights() const { return nights_; }
    // The figures of a night as its tooltip shows them.
    QString nightTip(std::size_t index) const;
    // The night under a point of the chart's viewport, -1 for none.
    int nightAt(QPoint viewportPos) const;
    QChartView* chartView() const { return view_; }

signals:
    void nightChosen(int index);
    // A run ended: read through, cancelled, or the file could not be read.
    void finished(OverviewOutcome outcome);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A closed overview reads no further.
    void closeEvent(QCloseEvent* event) override;

private:
    // Hands a call from the worker's thread on to the window's; it is dropped
    // when a newer run has begun meanwhile.
    template <typename Call> void post(Call call);
    QChart* buildChart();
    void clearChart();
    void addNight(const OverviewNight& night);
    // Draws the nights that arrived since the last drawing.
    void showArrived();
    void showDates();
    // The line's piece that the next night with figures continues.
    QLineSeries* lineSegment();
    void showProgress(int percent);
    void showFinished(OverviewOutcome outcome);

    const StringTable& strings_;
    QString path_;
    std::vector<OverviewNight> nights_;
    std::size_t shown_ = 0; // nights drawn so far
    QTimer drawTimer_;
    QHash<QString, int> dates_; // nights per date, to name a second night of a date apart
    std::vector<QString> dateNames_;
    bool running_ = false;
    double maxMinutes_ = 0;
    // Events of a run that was cancelled may still wait in the queue.
    std::atomic<int> run_{0};

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QCategoryAxis* dateAxis_ = nullptr;
    QValueAxis* timeAxis_ = nullptr;
    QValueAxis* percentAxis_ = nullptr;
    QBarSet* tas_ = nullptr;
    QBarSet* tpa_ = nullptr;
    QLineSeries* noFiguresEdge_ = nullptr; // the top of the marks of nights without figures
    QAreaSeries* noFigures_ = nullptr;
    QScatterSeries* points_ = nullptr;
    QLineSeries* segment_ = nullptr; // the piece the next night may continue, none after a gap
    // What the series hold, kept to hand them over whole.
    QList<QPointF> marks_;
    QList<QPointF> effectivenessPoints_;
    QList<QPointF> piece_;
    std::vector<QLineSeries*> segments_;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* status_ = nullptr;

    OverviewWorker worker_; // last: its thread ends before the widgets go
};

} // namespace dormivo
