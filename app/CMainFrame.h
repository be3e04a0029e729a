#pragma once

#include "AnalysisWindow.h"

#include <QMainWindow>

#include <functional>

class QAction;

namespace dormivo {

class CDormivoApp;
class CMySplitterWnd;
class CNewFormView;
class CUnderFormView;
class NightChartView;
class PageMessages;

// The chart pane: its widget and what the analysis page asks of it.
struct ChartPane {
    QWidget* widget = nullptr;
    NightChartView* chart = nullptr;
    // Print Preview and Print Setup of the File menu; none: the entries are off.
    std::function<void()> printPreview = {};
    std::function<void()> printSetup = {};
    std::function<void()> clearNight = {};
};

// The analysis screen: a fixed window of three panes that the user cannot
// rearrange (the axis labels and the night chart on top, the analysis page
// below), a File menu and a status bar naming the recording shown.
class CMainFrame : public QMainWindow, public AnalysisWindow {
    Q_OBJECT
public:
    using ChartFactory = std::function<ChartPane(QWidget* parent)>;

    CMainFrame(CDormivoApp& app, PageMessages& messages, const ChartFactory& makeChart,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // AnalysisWindow
    void showSized(QSize size) override;
    void hideWindow() override;
    void closeWindow() override;
    void clearChart() override;

    CUnderFormView* page() const { return page_; }
    CNewFormView* axisPane() const { return axisPane_; }
    CMySplitterWnd* outerSplitter() const { return outerSplitter_; }
    CMySplitterWnd* innerSplitter() const { return innerSplitter_; }

signals:
    // The window closed: the program ends.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildMenu();
    void openRecording();
    void showRecordingStatus(const QString& path, int nights);

    CDormivoApp& app_;
    PageMessages& messages_;
    ChartPane chart_;
    CMySplitterWnd* outerSplitter_ = nullptr;
    CMySplitterWnd* innerSplitter_ = nullptr;
    CNewFormView* axisPane_ = nullptr;
    CUnderFormView* page_ = nullptr;
    bool pageShown_ = false;
};

} // namespace dormivo
