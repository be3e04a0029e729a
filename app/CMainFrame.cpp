/*
 * Builds and runs the analysis screen: a vertical splitter holds a row of the axis pane beside the
 * chart, above the analysis page, with a menu bar and status bar around them. The page reads the
 * application's current recording path and calls its Back through lambdas; its signals update the
 * status bar and, once they exist, the nights overview and statistics windows. Chart pointer
 * events come back here and go to the status bar or the page. showSized fits the window into the
 * screen's free area, places the chart row and gives the chart and page their first update once.
 * The look chosen in View is spread to every widget and stored in the settings.
 */
#include "app/CMainFrame.h"

#include "analysis/journal/RecordingJournal.h"
#include "analysis/journal/TagNames.h"
#include "analysis/overview/NightsOverview.h"
#include "analysis/statistics/StatisticsWindow.h"
#include "analysis/ui/CUnderFormView.h"
#include "app/CAboutDlg.h"
#include "app/CDormivoApp.h"
#include "app/CMySplitterWnd.h"
#include "app/CNewFormView.h"
#include "app/ExportCommands.h"
#include "app/NightCompanions.h"
#include "app/RecentFilesMenu.h"
#include "charts/NightChartView.h"
#include "layout/AxisPaneGeometry.h"
#include "layout/ChartRows.h"
#include "layout/WindowFit.h"
#include "layout/WindowSizeClass.h"
#include "platform/SettingsStore.h"
#include "platform/StringTable.h"
#include "platform/Version.h"
#include "ui/Artwork.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>

namespace dormivo {

namespace {

QSize screenSize(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // No screen at all falls back to a fixed 1366 x 768 size.
    return screen ? screen->geometry().size() : QSize(1366, 768);
}

constexpr int kAxisPaneWidth = 80;
// The analysis page's controls reach 130 pixels down (the version line).
constexpr int kPageHeight = 134;
// How long a note stands in the status bar.
constexpr int kNoteMilliseconds = 10000;

} // namespace

CMainFrame::CMainFrame(CDormivoApp& app, PageMessages& messages, const ChartFactory& makeChart,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      app_(app), messages_(messages), appLook_(app.settings().applicationLook()) {
    initArtwork();
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowIcon(QIcon(windowIconPath()));
    setWindowTitle(app_.strings().load(text::kAnalysisTitle));

    // Read before the window is shown; it sets the axis pane's layout and the chart row's height.
    const int screenHeight = screenSize(*this).height();
    outerSplitter_ = new CMySplitterWnd(Qt::Vertical, this);
    outerSplitter_->setObjectName(QStringLiteral("outerSplitter"));
    innerSplitter_ = new CMySplitterWnd(Qt::Horizontal, outerSplitter_);
    innerSplitter_->setObjectName(QStringLiteral("innerSplitter"));

    axisPane_ = new CNewFormView(app_.strings(), screenHeight, innerSplitter_);
    axisPane_->setFixedWidth(kAxisPaneWidth);
    // Added after the axis pane, so the chart is the splitter's index 1, the one given the stretch
    // below.
    chart_ = makeChart(innerSplitter_);
    innerSplitter_->addWidget(axisPane_);
    innerSplitter_->addWidget(chart_->widget());
    // The axis pane lines its rows up with the chart's client area.
    axisPane_->setChartClient(chart_->clientArea());
    innerSplitter_->setStretchFactor(1, 1);

    // The page's size class is chosen here from this window's screen, apart from the application's
    // own size class.
    WindowSizeClass pageClass;
    pageClass.choose(screenSize(*this));
    AnalysisPageContext pageContext{.strings = app_.strings(),
                                    .messages = messages_,
                                    .recordingPath = [this] { return app_.currentRecordingPath(); },
                                    .backToMonitoring = [this] { return app_.BackToMonitoring(); },
                                    .screenClass = pageClass.screenClass(),
                                    .versionLine = QString::fromLatin1(kVersionLine)};
    page_ = new CUnderFormView(std::move(pageContext), *chart_, outerSplitter_);
    outerSplitter_->addWidget(innerSplitter_);
    outerSplitter_->addWidget(page_);
    chartRowHeight_ = chartRowHeight(screenHeight);
    // The chart row keeps its height; the page takes what the window leaves.
    outerSplitter_->setStretchFactor(0, 0);
    outerSplitter_->setStretchFactor(1, 1);
    setCentralWidget(outerSplitter_);
    // The companions call spreadLook, so windows they make take the current look.
    companions_ =
        new NightCompanions(app_.strings(), messages_, *page_, this, [this] { spreadLook(); });
    exports_ = new ExportCommands(
        app_.strings(), messages_, this, [this] { return app_.currentRecordingPath(); },
        [this] { return chart_->paper(); });
    connect(exports_, &ExportCommands::written, this,
            [this](const QString& note) { statusBar()->showMessage(note, kNoteMilliseconds); });

    buildMenu();
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    // A standing label, not a message: a menu's status tips would wipe a
    // message out, and the readout only covers the label while it shows.
    recordingStatus_ = new QLabel(statusBar());
    recordingStatus_->setObjectName(QStringLiteral("recordingStatus"));
    statusBar()->addWidget(recordingStatus_, 1);
    // Applies the stored look and also writes it back to the settings.
    applyLook(appLook_);
    connect(page_, &CUnderFormView::recordingLoaded, this, &CMainFrame::showRecordingStatus);
    connect(page_, &CUnderFormView::recordingReread, this, [this] {
        statusBar()->showMessage(app_.strings().load(text::kRecordingReread), kNoteMilliseconds);
    });
    // Pointer events from the chart come here; the destructor unregisters so the chart never calls
    // a destroyed frame.
    chart_->setPointerListener(this);
}

CMainFrame::~CMainFrame() {
    chart_->setPointerListener(nullptr);
}

void CMainFrame::buildMenu() {
    const StringTable& strings = app_.strings();
    QMenu* file = menuBar()->addMenu(strings.load(text::kFileMenu));
    file->setObjectName(QStringLiteral("menu128"));
    const auto add = [&](TextId label, const char* name, std::function<void()> slot) {
        // The label carries its shortcut after a tab, as menu resources do.
        const QStringList parts = strings.load(label).split(u'\t');
        QAction* action = file->addAction(parts.value(0));
        action->setObjectName(QLatin1String(name));
        if (parts.size() > 1)
            action->setShortcut(QKeySequence(parts[1]));
        connect(action, &QAction::triggered, this, std::move(slot));
        return action;
    };
    add(text::kOpenCommand, "actionOpen", [this] { openRecording(); });
    file->addSeparator();
    add(text::kPrintCommand, "actionPrint", [this] { chart_->filePrint(); });
    add(text::kPrintPreviewCommand, "actionPrintPreview", [this] { chart_->filePrintPreview(); });
    add(text::kPrintSetupCommand, "actionPrintSetup", [this] { chart_->filePrintSetup(); });
    file->addSeparator();
    add(text::kExportReportCommand, "actionExportReport", [this] { exports_->exportReport(); });
    add(text::kExportCsvCommand, "actionExportCsv", [this] { exports_->exportCsv(); });
    file->addSeparator();
    // This separator goes to RecentFilesMenu with the menu and the status bar; Exit follows it.
    QAction* recentEnd = file->addSeparator();
    add(text::kExitCommand, "actionExit", [this] { close(); });
    new RecentFilesMenu(
        app_, *file, *recentEnd, *statusBar(),
        [this](const QString& path) { openRecordingFile(path); }, this);
    buildViewMenu();
    buildHelpMenu();
}

void CMainFrame::buildViewMenu() {
    const StringTable& strings = app_.strings();
    QMenu* view = menuBar()->addMenu(strings.load(text::kViewMenu));
    const QStringList overviewLabel = strings.load(text::kNightsOverviewCommand).split(u'\t');
    QAction* overview = view->addAction(overviewLabel.value(0));
    overview->setObjectName(QStringLiteral("actionNightsOverview"));
    // Without a tab, value(1) is an empty string and the key sequence is empty, so no shortcut is
    // set.
    overview->setShortcut(QKeySequence(overviewLabel.value(1)));
    connect(overview, &QAction::triggered, this, &CMainFrame::showNightsOverview);
    const auto addCommand = [&](TextId label, const char* name) {
        const QStringList parts = strings.load(label).split(u'\t');
        QAction* action = view->addAction(parts.value(0));
        action->setObjectName(QLatin1String(name));
        action->setShortcut(QKeySequence(parts.value(1)));
        return action;
    };
    connect(addCommand(text::kStatisticsCommand, "actionStatistics"), &QAction::triggered, this,
            &CMainFrame::showStatistics);
    connect(addCommand(text::kNightEventsCommand, "actionNightEvents"), &QAction::triggered,
            companions_, &NightCompanions::showEvents);
    QAction* journal = addCommand(text::kJournalCommand, "actionJournal");
    connect(journal, &QAction::triggered, this, [this] { companions_->editJournal(this); });
    // The journal command is enabled or disabled by each nightShown the companions send.
    connect(companions_, &NightCompanions::nightShown, journal, &QAction::setEnabled);
    // The chart's context menu offers the journal too.
    chart_->widget()->addAction(journal);
    view->addSeparator();
    QMenu* looks = view->addMenu(strings.load(text::kLookMenu));
    looks->setObjectName(QStringLiteral("menuLook"));
    lookActions_ = new QActionGroup(this);
    // Each look's id rides in the action's data, which the aboutToShow handler compares with the
    // stored look.
    for (int id : kNamedLooks) {
        QAction* action = looks->addAction(strings.load(text::lookName(id)));
        action->setObjectName(QStringLiteral("look%1").arg(id));
        action->setCheckable(true);
        action->setData(id);
        lookActions_->addAction(action);
        connect(action, &QAction::triggered, this, [this, id] { applyLook(id); });
    }
    // Only the stored look is checked; an id no entry carries checks none.
    connect(looks, &QMenu::aboutToShow, this, [this] {
        for (QAction* action : lookActions_->actions())
            action->setChecked(action->data().toInt() == appLook_);
    });
    // ExclusiveOptional lets the handler above leave every entry unchecked.
    lookActions_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
}

void CMainFrame::buildHelpMenu() {
    QMenu* help = menuBar()->addMenu(app_.strings().load(text::kHelpMenu));
    QAction* about = help->addAction(app_.strings().load(text::kAboutCommand));
    about->setObjectName(QStringLiteral("cmd57664"));
    connect(about, &QAction::triggered, this, [this] {
        // Modal and on the stack: the box is destroyed when exec returns.
        CAboutDlg dialog(app_.strings(), this);
        dialog.exec();
    });
}

void CMainFrame::spreadLook() {
    // A style set on a widget does not reach its children: every widget of
    // the window takes it, those made since the last look too, and so does
    // the overview, a window of its own.
    std::unique_ptr<QStyle> style(QStyleFactory::create(
        look_.styleName.isEmpty() ? QApplication::style()->name() : look_.styleName));
    const QPalette palette = look_.styleName.isEmpty() ? QApplication::palette() : look_.palette;
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(overview_.get())}) {
        if (!window)
            continue;
        window->setPalette(palette);
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets)
            widget->setStyle(style.get());
        window->setStyle(style.get());
    }
    // The new style is kept alive while widgets use it; the previous one is destroyed only now,
    // after every widget has moved off it.
    lookStyle_ = std::move(style);
}

void CMainFrame::applyLook(int commandId) {
    // A wait cursor while the style spreads; restored after the settings are stored.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    appLook_ = commandId;
    // The previous value is passed back in, so the next one may depend on it.
    office2007Style_ = office2007StyleFor(commandId, office2007Style_);
    look_ = lookFor(commandId, office2007Style_);
    spreadLook();
    repaint();
    app_.settings().setApplicationLook(commandId);
    app_.settings().sync();
    QApplication::restoreOverrideCursor();
}

void CMainFrame::showNightsOverview() {
    // Made on first request only, so its connections are made once.
    if (!overview_) {
        overview_ = std::make_unique<NightsOverview>(app_.strings());
        overview_->setWindowIcon(windowIcon());
        // The night chosen comes to the front on the page.
        connect(overview_.get(), &NightsOverview::nightChosen, this, [this](int index) {
            page_->chooseNight(index);
            raise();
            activateWindow();
        });
        // The overview follows the recording the page shows, and its journal.
        connect(page_, &CUnderFormView::recordingLoaded, overview_.get(),
                [this](const QString& path) {
                    if (overview_->isVisible())
                        overview_->open(path);
                });
        // The tags are read from the journal at each call, so edits show at the next lookup.
        overview_->setTagSource([this](const NightKey& night) {
            return tagNames(app_.strings(), companions_->journal().journal().tags(night));
        });
        spreadLook();
    }
    // Every showing reopens on the current path, even when the overview already exists.
    overview_->open(app_.currentRecordingPath());
    overview_->show();
    overview_->raise();
    overview_->activateWindow();
}

void CMainFrame::showStatistics() {
    if (!statistics_) {
        statistics_ = new StatisticsWindow(app_.strings(), this);
        // The statistics follow the recording the page shows.
        connect(page_, &CUnderFormView::recordingLoaded, statistics_, [this](const QString& path) {
            if (statistics_->isVisible())
                statistics_->open(path);
        });
        // The top-level window inherits its parent's font, palette and locale.
        statistics_->setAttribute(Qt::WA_WindowPropagation);
        spreadLook();
    }
    statistics_->open(app_.currentRecordingPath());
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
}

void CMainFrame::openRecording() {
    const QString current = app_.currentRecordingPath();
    // The dialog starts in the folder of the current recording.
    const QString chosen =
        QFileDialog::getOpenFileName(this, QString(), QFileInfo(current).absolutePath(),
                                     QStringLiteral("Snoring data files (*.gnf);;All files (*)"));
    if (!chosen.isEmpty())
        openRecordingFile(chosen);
}

void CMainFrame::openRecordingFile(const QString& path) {
    // Stored with native separators; the page then reloads through its path lambda, which reads
    // this value.
    app_.setCurrentRecordingPath(QDir::toNativeSeparators(path));
    app_.recordingOpened(path);
    page_->LoadRecordingFile();
}

// The text's %1 takes the path and %2 the number of nights.
void CMainFrame::showRecordingStatus(const QString& path, int nights) {
    recordingStatus_->setText(app_.strings()
                                  .load(text::kRecordingStatus)
                                  .arg(QDir::toNativeSeparators(path))
                                  .arg(nights));
}

void CMainFrame::bucketHovered(const QString& readout) {
    // Shown without a timeout until hoverLeft clears it; it covers the standing label only
    // meanwhile.
    statusBar()->showMessage(readout);
}

void CMainFrame::hoverLeft() {
    statusBar()->clearMessage();
}

void CMainFrame::rangeDragged(int fromBucket, int toBucket) {
    page_->chooseDraggedRange(fromBucket, toBucket);
}

void CMainFrame::showSized(QSize size) {
    // Kept so later refits from event() use the same size class.
    sizeClass_ = size;
    fitToScreen();
    show();
    // Some platforms know the frame once the window is shown, others tell
    // it later (see event()).
    if (decorations() != fittedFrame_)
        fitToScreen();
    placeChartRow();
    // The first update runs once, after the window is shown and the row placed; spreadLook then
    // reaches the widgets it made.
    if (!pageShown_) {
        pageShown_ = true;
        chart_->OnInitialUpdate();
        page_->OnInitialUpdate();
        spreadLook();
    }
    repaint();
}

QMargins CMainFrame::decorations() const {
    const QRect inside = geometry();
    const QRect outer = frameGeometry();
    // Each margin is the frame's thickness on that side, all zero before the frame is known.
    return {inside.left() - outer.left(), inside.top() - outer.top(),
            outer.right() - inside.right(), outer.bottom() - inside.bottom()};
}

// The window manager tells the frame's size only once the window has been
// shown; until then the window is fitted as if it had none.
void CMainFrame::fitToScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), sizeClass_);
    // Remembered so event() can tell when the frame changes later.
    fittedFrame_ = decorations();
    const QRect inside = fitWindow(sizeClass_, fittedFrame_, available);
    // A fixed size stops resizing; the move subtracts the frame's top-left so the outer frame
    // lands where fitWindow placed it.
    setFixedSize(inside.size());
    move(inside.topLeft() - QPoint(fittedFrame_.left(), fittedFrame_.top()));
    if (isVisible())
        placeChartRow();
}

// A window lower than the chart row asks for (1920 x 800 keeps the
// 1024 x 600 class, a panel takes its share) still shows the whole page.
void CMainFrame::placeChartRow() {
    // A 700 pixel splitter with a 5 pixel handle leaves 695; a 580 row asks more than 695 - 134 =
    // 561, so the sizes are 561 and 134.
    const int total = outerSplitter_->height() - outerSplitter_->handleWidth();
    const int row = std::min(chartRowHeight_, total - kPageHeight);
    outerSplitter_->setSizes({row, total - row});
}

void CMainFrame::hideWindow() {
    // The overview belongs to the analysis screen and leaves with it.
    if (overview_) {
        // Each window is cancelled before it is hidden.
        overview_->cancel();
        overview_->hide();
    }
    if (statistics_) {
        statistics_->cancel();
        statistics_->hide();
    }
    companions_->hide();
    hide();
}

void CMainFrame::closeWindow() {
    // Queued: the window closes once control returns to the event loop, not inside the Back
    // handler that asked.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void CMainFrame::clearChart() {
    chart_->clearNight();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    // closed is sent only when the close was accepted.
    if (event->isAccepted())
        emit closed();
}

bool CMainFrame::event(QEvent* event) {
    // The frame came or changed after the window was fitted.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible() &&
        decorations() != fittedFrame_)
        QMetaObject::invokeMethod(this, &CMainFrame::fitToScreen, Qt::QueuedConnection);
    // A double click on the title bar neither maximises nor restores.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        // The maximised bit is cleared and the event taken, so the base class never handles it.
        setWindowState(windowState() & ~Qt::WindowMaximized);
        return true;
    }
    return QMainWindow::event(event);
}

} // namespace dormivo
