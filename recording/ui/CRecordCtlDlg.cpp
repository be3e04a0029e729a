#include "recording/ui/CRecordCtlDlg.h"

#include "link/LinkShared.h"
#include "link/LinkWorker.h"
#include "link/PortGroup.h"
#include "link/QueuedLinkListener.h"
#include "link/Sleeper.h"
#include "platform/FixedTexts.h"
#include "platform/StringTable.h"
#include "recording/OperationLog.h"
#include "recording/countdown/CConfirmDlg.h"
#include "recording/ui/CTamoButton.h"
#include "recording/ui/MonitorCell.h"
#include "recording/ui/RemarksEdit.h"
#include "recording/ui/UsbLampBox.h"
#include "ui/Artwork.h"
#include "ui/DialogUnits.h"
#include "ui/PageFont.h"
#include "ui/PageMessages.h"
#include "ui/SvgFrame.h"

#include <QDateTimeEdit>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>

namespace dormivo {

namespace {

// The file box's filter; "All files" matches every name, with or without a dot.
const QString kFileFilter = QStringLiteral("Snoring data files (*.gnf);;All files (*)");

RecordingControlDeps controlDeps(MonitoringContext& context, QString& currentRecordingPath) {
    return {context.clock,
            context.strings,
            context.log,
            context.recordFile,
            currentRecordingPath,
            context.link.linkConnected,
            context.link.recordingActive};
}

MessageBoxes& realMessageBoxes() {
    static MessageBoxes boxes;
    return boxes;
}

// Room kept for the window's title bar when the page is fitted to the screen.
constexpr int kTitleBarAllowance = 32;

// A 1024 x 600 screen with a panel has less room than the template asks for;
// the page then gives up height rather than hide its buttons below the edge.
QSize fittedToScreen(QSize wanted, const QWidget& page) {
    const QScreen* screen = page.screen();
    if (screen == nullptr) {
        return wanted;
    }
    const QSize room = screen->availableGeometry().size() - QSize(0, kTitleBarAllowance);
    return wanted.boundedTo(room).expandedTo(page.minimumSizeHint());
}

ThreadSleeper& realSleeper() {
    static ThreadSleeper sleeper;
    return sleeper;
}

} // namespace

CRecordCtlDlg::CRecordCtlDlg(MonitoringContext& context, const QString& currentRecordingPath,
                             const ScheduleValues& schedule, QWidget* parent)
    : QDialog(parent), context_(context), recordingFileName_(currentRecordingPath),
      currentRecordingPath_(currentRecordingPath), schedule_(schedule),
      sampleWriter_(context.recordFile),
      control_(*this, controlDeps(context, currentRecordingPath_), currentRecordingPath) {
    initArtwork();
    setObjectName(QStringLiteral("dlg312"));
    // Run modally, but only to its own parent: the countdown window, a
    // window of its own, must stay usable.
    setWindowModality(Qt::WindowModal);
    setFont(pageFont());
    setWindowIcon(QIcon(windowIconPath()));

    setWindowTitle(context_.strings.load(text::kMonitorTitle));
    controls_ = buildPagePanel(*this, context_.strings);
    resize(fittedToScreen(dialogUnitsToPixels(fontMetrics(), QSize(479, 353)), *this));

    controls_.fileBox->setText(recordingFileName_);
    connect(controls_.fileBox, &QLineEdit::textEdited, this, [this] { control_.fileBoxEdited(); });
    controls_.fileBox->installEventFilter(this);
    connect(controls_.browse, &QToolButton::clicked, this, &CRecordCtlDlg::browseForFile);
    connect(controls_.startButton, &QPushButton::clicked, this,
            [this] { control_.startStopClicked(); });
    connect(controls_.dataAnalysis, &QPushButton::clicked, this, &CRecordCtlDlg::onDataAnalysis);

    actionPicture_.store(0);
    controls_.actionFrame->setPicture(0);
    controls_.logo->setPicture(0);

    context_.link.liveSample.clear();
    refreshMonitorCells();

    setPickers(schedule_);

    queuedListener_ = std::make_unique<QueuedLinkListener>(*this, *this);

    context_.log.open(context_.logPath);
    context_.log.writeLogLine("Enter into data monitoring page.");

    recordingTimer_ = new QTimer(this);
    recordingTimer_->setInterval(500);
    scheduleTimer_ = new QTimer(this);
    scheduleTimer_->setInterval(1000);
    idleTimer_ = new QTimer(this);
    idleTimer_->setInterval(2000);
    connect(recordingTimer_, &QTimer::timeout, this, [this] { timerTick(PageTimer::Recording); });
    connect(scheduleTimer_, &QTimer::timeout, this,
            [this] { timerTick(PageTimer::ScheduleWaiting); });
    connect(idleTimer_, &QTimer::timeout, this, [this] { timerTick(PageTimer::Idle); });

    startThreads();

    setUsbLamp(1);
    setLampLabel(QString::fromLatin1(fixed::kUsbLabel));

    startTimer(PageTimer::Idle);
}

CRecordCtlDlg::~CRecordCtlDlg() {
    // A window of its own, so not taken along by the page.
    delete countdownWindow_.data();
    stopThreads();
}

void CRecordCtlDlg::startThreads() {
    linkThread_.start(context_.link,
                      context_.makeLinkWorker(context_.link, *queuedListener_, sampleWriter_));
    Sleeper& sleeper = context_.animationSleeper ? *context_.animationSleeper : realSleeper();
    actionThread_.start(context_.link.liveSample, actionPicture_, sleeper, [this](int picture) {
        QMetaObject::invokeMethod(
            this, [this, picture] { controls_.actionFrame->setPicture(picture); },
            Qt::QueuedConnection);
    });
}

void CRecordCtlDlg::stopThreads() {
    linkThread_.stopAndWait();
    actionThread_.stopAndWait();
}

void CRecordCtlDlg::done(int result) {
    // Neither thread may outlive the visit: the next one starts its own.
    stopThreads();
    QDialog::done(result);
}

void CRecordCtlDlg::reject() {
    // The close box ends the program: the recording is asked about, stopped
    // and logged.
    if (control_.closeRequested()) {
        QDialog::reject();
    }
}

void CRecordCtlDlg::quitProgram(const char* cause) {
    control_.programQuit(cause);
    done(QDialog::Rejected);
}

void CRecordCtlDlg::keyPressEvent(QKeyEvent* event) {
    // The page is the program's main window: a stray Escape must neither end
    // it nor cancel tonight's schedule.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CRecordCtlDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.fileBox && event->type() == QEvent::FocusOut) {
        control_.fileBoxLeft();
    }
    return QDialog::eventFilter(watched, event);
}

void CRecordCtlDlg::onDataAnalysis() {
    if (!control_.dataAnalysis()) {
        return;
    }
    recordingFileName_ = control_.recordingFileName();
    schedule_ = pickerValues();
    accept();
}

void CRecordCtlDlg::browseForFile() {
    const QString current = controls_.fileBox->text();
    QFileDialog dialog(this, QString(), QFileInfo(current).absolutePath(), kFileFilter);
    // A new file name may be typed as well as an existing one chosen.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (!current.isEmpty()) {
        dialog.selectFile(current);
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        controls_.fileBox->setText(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    }
}

void CRecordCtlDlg::setPickers(const ScheduleValues& values) {
    controls_.startTime->setDateTime(QDateTime::fromSecsSinceEpoch(values.startTime));
    controls_.endTime->setDateTime(QDateTime::fromSecsSinceEpoch(values.endTime));
    controls_.startDate->setDateTime(QDateTime::fromSecsSinceEpoch(values.startDate));
    controls_.endDate->setDateTime(QDateTime::fromSecsSinceEpoch(values.endDate));
}

ScheduleValues CRecordCtlDlg::pickerValues() const {
    ScheduleValues values;
    values.startDate = controls_.startDate->dateTime().toSecsSinceEpoch();
    values.endDate = controls_.endDate->dateTime().toSecsSinceEpoch();
    values.startTime = controls_.startTime->dateTime().toSecsSinceEpoch();
    values.endTime = controls_.endTime->dateTime().toSecsSinceEpoch();
    return values;
}

void CRecordCtlDlg::setPickersEnabled(bool enabled) {
    for (QDateTimeEdit* picker :
         {controls_.startTime, controls_.endTime, controls_.startDate, controls_.endDate}) {
        picker->setEnabled(enabled);
    }
}

QTimer* CRecordCtlDlg::timer(PageTimer which) const {
    switch (which) {
    case PageTimer::Recording:
        return recordingTimer_;
    case PageTimer::ScheduleWaiting:
        return scheduleTimer_;
    case PageTimer::Idle:
        break;
    }
    return idleTimer_;
}

void CRecordCtlDlg::startTimer(PageTimer which) {
    timer(which)->start();
}

void CRecordCtlDlg::stopTimer(PageTimer which) {
    timer(which)->stop();
}

bool CRecordCtlDlg::timerRunning(PageTimer which) const {
    return timer(which)->isActive();
}

void CRecordCtlDlg::timerTick(PageTimer which) {
    // A sample line the worker could not write stops the recording before
    // anything else is decided.
    if (context_.link.sampleWriteFailed.exchange(false)) {
        control_.onSampleWriteFailed();
    }
    control_.timerTick(which);
}

void CRecordCtlDlg::setButtonText(const QString& text) {
    controls_.startButton->setText(text);
}

void CRecordCtlDlg::restyleButton() {
    controls_.startButton->restyle();
}

void CRecordCtlDlg::setUsbLamp(int value) {
    controls_.lampBox->setLamp(value);
}

int CRecordCtlDlg::usbLamp() const {
    return controls_.lampBox->lamp();
}

void CRecordCtlDlg::setLampLabel(const QString& text) {
    controls_.lampLabel->setText(text);
}

void CRecordCtlDlg::linkStatusChanged(const LinkStatus& status) {
    // The button repaints for the new linkConnected; every entry into a
    // not-connected state puts the lamp label back.
    switch (status.state) {
    case LinkState::Flowing:
        restyleButton();
        setUsbLamp(2);
        break;
    case LinkState::Silent:
    case LinkState::NoPort:
        restyleButton();
        setUsbLamp(1);
        setLampLabel(QString::fromLatin1(fixed::kUsbLabel));
        break;
    case LinkState::Stopped:
        setUsbLamp(0);
        return;
    }
    showPortRefusal(status);
}

void CRecordCtlDlg::showPortRefusal(const LinkStatus& status) {
    // Told on the page itself, not by a message box that each search round
    // would bring back; gone once a port opens.
    const bool refused =
        status.state == LinkState::NoPort && status.openFailure == OpenFailure::PermissionDenied;
    if (refused) {
        const QString port = QString::fromLocal8Bit(status.port.c_str());
        const QString group = QString::fromLocal8Bit(portGroupName(status.port).c_str());
        controls_.portNote->setText(context_.strings.load(text::kPortRefusedNote).arg(port, group));
        controls_.lampLabel->setToolTip(
            context_.strings.load(text::kPortRefusedTip).arg(port, group));
    } else {
        controls_.lampLabel->setToolTip(QString());
    }
    controls_.portNote->setVisible(refused);
}

void CRecordCtlDlg::liveSampleChanged() {
    refreshMonitorCells();
}

QString CRecordCtlDlg::fileBoxText() const {
    return controls_.fileBox->text();
}

void CRecordCtlDlg::setFileBoxText(const QString& text) {
    controls_.fileBox->setText(text);
}

void CRecordCtlDlg::setFileBoxEnabled(bool enabled) {
    controls_.fileBox->setEnabled(enabled);
    controls_.browse->setEnabled(enabled);
}

QString CRecordCtlDlg::remarksText() const {
    return controls_.remarks->toPlainText();
}

void CRecordCtlDlg::setRemarksText(const QString& text) {
    controls_.remarks->setPlainText(text);
}

void CRecordCtlDlg::setRemarksEnabled(bool enabled) {
    controls_.remarks->setEnabled(enabled);
}

void CRecordCtlDlg::showMessage(const QString& text, const QString& caption, MessageIcon icon) {
    PageMessages& messages = context_.messages ? *context_.messages : realMessageBoxes();
    messages.show(messageParent(), text, caption, icon);
}

bool CRecordCtlDlg::confirm(const QString& text, const QString& caption) {
    PageMessages& messages = context_.messages ? *context_.messages : realMessageBoxes();
    return messages.confirm(messageParent(), text, caption);
}

CConfirmDlg* CRecordCtlDlg::countdownWindow() const {
    return countdownWindow_;
}

QWidget* CRecordCtlDlg::messageParent() {
    // Over the always-on-top countdown while it is open, so a question is
    // never hidden behind the window it blocks.
    if (countdownWindow_ && countdownWindow_->isVisible()) {
        return countdownWindow_;
    }
    return this;
}

void CRecordCtlDlg::openCountdown(CountdownMode mode, std::int64_t target) {
    // A window closed by Escape or by reaching its target is still around.
    if (countdownWindow_) {
        countdownWindow_->deleteLater();
    }
    // A window of its own: minimising the page must not hide the only STOP,
    // and the page, modal only to its own parent, leaves it usable.
    countdownWindow_ = new CConfirmDlg(mode, target, context_.clock, context_.strings);
    connect(countdownWindow_, &CConfirmDlg::stopPressed, this,
            [this] { control_.countdownStopPressed(); });
    connect(countdownWindow_, &CConfirmDlg::cancelled, this,
            [this] { control_.countdownCancelled(); });
    countdownWindow_->show();
}

void CRecordCtlDlg::cancelCountdown() {
    CConfirmDlg* window = countdownWindow_;
    if (window == nullptr) {
        return;
    }
    countdownWindow_ = nullptr;
    window->cancel();
    // Called from within the window's own STOP signal, so deleted later.
    window->deleteLater();
}

void CRecordCtlDlg::repaintPage() {
    // The logo gives way to the countdown window while that is open.
    controls_.logo->setPicture(control_.countdownShown() ? -1 : 0);
    update();
}

void CRecordCtlDlg::requestThreadsStop() {
    context_.link.linkStopRequested.store(true);
    actionThread_.requestStop();
}

void CRecordCtlDlg::pause(int milliseconds) {
    if (context_.pause) {
        context_.pause(milliseconds);
    } else {
        QThread::msleep(static_cast<unsigned long>(milliseconds));
    }
}

void CRecordCtlDlg::refreshMonitorCells() {
    const FrameValues sample = context_.link.liveSample.read();
    const AppBrushes& brushes = context_.brushes;
    for (int row = 0; row < kLevelRows; ++row) {
        const bool lit = levelRowLit(row, sample.snoreLevel);
        controls_.levelRows[row]->setFill((lit ? brushes.amber : brushes.green).color(), lit);
    }
    for (int cell = 0; cell < kSensorCells; ++cell) {
        const bool set = sensorCellSet(cell, sample.sensorMask);
        controls_.sensorCells[cell]->setFill((set ? brushes.green : brushes.blue).color(), set);
    }
}

} // namespace dormivo
