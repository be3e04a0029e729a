#pragma once

#include "analysis/journal/NightKey.h"
#include "analysis/overview/NightsReading.h"
#include "analysis/overview/OverviewPlot.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QToolButton;

namespace dormivo {

class OverviewChartView;
class ReadingStrip;
class StringTable;

// Every night of a recording on a time axis: bars of TAS and TPA by date,
// week or month, the effectiveness as points, the moving averages of snoring
// per hour and effectiveness as lines, hatching where a bar has no figures
// and a mark where the journal tagged a night. A period narrows the nights;
// zooming and panning narrow the days shown. The chosen bar's figures stand
// in a line under the chart. The nights are read in the worker's thread and
// drawn as they come; Enter or a double click asks for the chosen night on
// the analysis page; Escape or Ctrl+W closes the window.
class NightsOverview : public QWidget {
    Q_OBJECT
public:
    explicit NightsOverview(const StringTable& strings, QWidget* parent = nullptr);
    ~NightsOverview() override;

    // Reads the nights of `path` afresh; a run still going is cancelled.
    void open(const QString& path);
    void cancel();
    bool running() const { return running_; }

    // The journal's tags of a night, as the sleeper reads them; none: no tags.
    using TagSource = std::function<QStringList(const NightKey& night)>;
    void setTagSource(TagSource source);
    // Takes the tags afresh (the journal may have changed); the window does
    // so itself whenever it becomes active.
    void refreshTags();

    // The nights read so far; those that came last may wait a moment to be drawn.
    const std::vector<OverviewNight>& nights() const { return nights_; }
    const OverviewPlot& plot() const { return plot_; }
    // The figures of a night as the tooltip lists them.
    QString nightTip(std::size_t index) const;
    // A bar's tooltip: what it stands for and each of its nights.
    QString barTip(std::size_t bar) const;
    // The line under the chart: the chosen bar's figures.
    QString details() const;
    OverviewChartView* chart() const { return chart_; }

signals:
    void nightChosen(int index);
    // A run ended: read through, cancelled, or the file could not be read.
    void finished(OverviewOutcome outcome);

protected:
    // A closed overview reads no further.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLayout* buildChoices();
    void addNight(OverviewNight night);
    // Draws the nights that arrived since the last drawing.
    void showArrived();
    void periodChosen();
    void groupingChosen();
    void showPlot();
    void showPeriodDays();
    QString barName(const OverviewBar& bar) const;
    void showProgress(int percent);
    void showFinished(OverviewOutcome outcome);

    const StringTable& strings_;
    QString path_;
    std::vector<OverviewNight> nights_;
    std::vector<NightKey> keys_;                      // each night's key into the journal
    std::unordered_map<std::string, int> labelsSeen_; // nights of each label so far
    std::vector<QStringList> tags_;
    TagSource tagSource_;
    std::size_t shown_ = 0; // nights drawn so far
    QTimer drawTimer_;
    bool running_ = false;
    OverviewPlot plot_;

    QComboBox* period_ = nullptr;
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QComboBox* grouping_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    OverviewChartView* chart_ = nullptr;
    QLabel* details_ = nullptr;
    ReadingStrip* strip_ = nullptr;

    NightsReading nightsReading_; // last: its thread ends before the widgets go
};

} // namespace dormivo
