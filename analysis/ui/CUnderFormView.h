#pragma once

#include "analysis/AnalysisFlow.h"

#include <QFont>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace dormivo {

class NightChartView;
class PageMessages;
class StringTable;
class SvgFrame;

// What the analysis page borrows from the application.
struct AnalysisPageContext {
    const StringTable& strings;
    PageMessages& messages;
    // The application's current recording file, read at every load.
    std::function<QString()> recordingPath;
    // Back: true when the user came back by "Data Analysis".
    std::function<bool()> backToMonitoring;
    // The window-size class of the primary screen, chosen afresh.
    int screenClass = 0;
    QString versionLine;
};

// The analysis page below the chart: the night, Start and End selectors,
// the totals and effectiveness of the chosen range, Print, Back and
// Explanation. Every choice goes to the analysis flow; the page shows what
// the flow makes of it and hands the chart what the flow asks it to draw.
class CUnderFormView : public QWidget {
    Q_OBJECT
public:
    CUnderFormView(AnalysisPageContext context, NightChartView& chart, QWidget* parent = nullptr);
    ~CUnderFormView() override;

    // The first showing: captions, layout, then the recording is read.
    void OnInitialUpdate();
    // Reads the current recording file's nights and chooses the last one.
    void LoadRecordingFile();
    void OnNightChosen();
    // Chooses the night at `index` of the night selector as the user would
    // there; an index the selector does not hold changes nothing.
    void chooseNight(int index);
    void OnStartChosen();
    void OnEndChosen();
    // A drag across the chart between two buckets: the Start and End
    // selectors take the nearest entries and the page refreshes as when the
    // user chooses them there.
    void chooseDraggedRange(int fromBucket, int toBucket);
    // An event of the night chosen elsewhere: the nearest Start and End
    // entries that hold its buckets, as the user would choose them there.
    void chooseEventRange(int firstBucket, int lastBucket);

    const AnalysisFlow& flow() const { return flow_; }

signals:
    // After every load: the file read and the number of nights found.
    void recordingLoaded(const QString& path, int nights);
    // The recording changed since its nights were listed: they were listed
    // again and the last one chosen.
    void recordingReread();
    // After every choice of a night, the night the page shows now.
    void nightShown();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* addLabel(int id, const QString& text);
    void placeControls();
    // The flow spreads a range over the chart's width as it is now.
    AnalysisFlow& flowForChart();
    // The selectors, figures and chart after a choice.
    void RefreshAnalysis(const AnalysisView& view);
    void fillRangeSelectors();
    void showNightStatus(NightStatus status);
    void onBack();
    void onExplanation();

    AnalysisPageContext context_;
    NightChartView& chart_;
    AnalysisFlow flow_;
    bool rereading_ = false;
    QFont valueFont_;
    QComboBox* nightSelector_ = nullptr;
    QComboBox* startSelector_ = nullptr;
    QComboBox* endSelector_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* explanation_ = nullptr;
    SvgFrame* logo_ = nullptr;
    int separatorLeft_ = 0;
    int separatorRight_ = 0;
};

} // namespace dormivo
