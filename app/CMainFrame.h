#pragma once

#include "app/AnalysisWindow.h"
#include "charts/NightChartView.h"
#include "ui/Looks.h"

#include <QMainWindow>
#include <QMargins>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QActionGroup;
class QStyle;

namespace dormivo {

class CDormivoApp;
class CMySplitterWnd;
class CNewFormView;
class CUnderFormView;
class ExportCommands;
class NightCompanions;
class NightsOverview;
class PageMessages;
class StatisticsWindow;

// The analysis screen: a fixed window of three panes that the user cannot
// rearrange (the axis labels and the night chart on top, the analysis page
// below), a File menu and a status bar naming the recording shown.
class CMainFrame : public QMainWindow, public AnalysisWindow, private ChartPointerListener {
    Q_OBJECT
public:
    // Makes the night chart of the upper right pane, a child of `parent`.
    using ChartFactory = std::function<NightChartView*(QWidget* parent)>;

    CMainFrame(CDormivoApp& app, PageMessages& messages, const ChartFactory& makeChart,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // AnalysisWindow
    void showSized(QSize size) override;
    void hideWindow() override;
    void closeWindow() override;
    void clearChart() override;

    // Applies the look of a command id (205 to 219) to this window and
    // stores it, even when it is the look already shown.
    void applyLook(int commandId);
    int appLook() const { return appLook_; }
    const Look& look() const { return look_; }

    CUnderFormView* page() const { return page_; }
    CNewFormView* axisPane() const { return axisPane_; }
    CMySplitterWnd* outerSplitter() const { return outerSplitter_; }
    CMySplitterWnd* innerSplitter() const { return innerSplitter_; }
    // The nights overview once View > Nights overview has opened it.
    NightsOverview* nightsOverview() const { return overview_.get(); }
    // The statistics once View > Statistics has opened them.
    StatisticsWindow* statisticsWindow() const { return statistics_; }
    // The night's events window and journal.
    NightCompanions& companions() const { return *companions_; }
    // File > Export CSV... and Export report...
    ExportCommands& exports() const { return *exports_; }

signals:
    // The window closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenu();
    void buildViewMenu();
    void buildHelpMenu();
    void spreadLook();
    void showNightsOverview();
    void showStatistics();
    void openRecording();
    // Makes `path` the current recording, notes it among the recent files
    // and shows it on the page.
    void openRecordingFile(const QString& path);
    void showRecordingStatus(const QString& path, int nights);
    // What the window manager draws around the window: title bar and frame.
    QMargins decorations() const;
    // The size class inside, where the whole window fits the screen's free
    // area; the chart row as high as the page beneath it leaves room.
    void fitToScreen();
    void placeChartRow();

    // The readout stands in the status bar only while the pointer rests on
    // a bucket; a drag chooses the range on the page.
    void bucketHovered(const QString& readout) override;
    void hoverLeft() override;
    void rangeDragged(int fromBucket, int toBucket) override;

    CDormivoApp& app_;
    PageMessages& messages_;
    NightChartView* chart_ = nullptr;
    CMySplitterWnd* outerSplitter_ = nullptr;
    CMySplitterWnd* innerSplitter_ = nullptr;
    CNewFormView* axisPane_ = nullptr;
    CUnderFormView* page_ = nullptr;
    bool pageShown_ = false;
    QSize sizeClass_;
    QMargins fittedFrame_;
    int chartRowHeight_ = 0;
    int appLook_;
    Office2007Style office2007Style_ = Office2007Style::Blue;
    Look look_;
    std::unique_ptr<QStyle> lookStyle_;
    QActionGroup* lookActions_ = nullptr;
    // A window of its own, not the analysis screen's child: a window manager
    // keeps a child above its parent, so the night it opened would stay behind it.
    std::unique_ptr<NightsOverview> overview_;
    StatisticsWindow* statistics_ = nullptr;
    NightCompanions* companions_ = nullptr;
    ExportCommands* exports_ = nullptr;
    // The status bar's own message, shown again when the chart's readout ends.
    QLabel* recordingStatus_ = nullptr;
};

} // namespace dormivo
