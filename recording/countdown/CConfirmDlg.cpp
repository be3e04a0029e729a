/*
 * Shows a stay-on-top countdown window and holds a SleepInhibitor for the object's lifetime. The
 * constructor places the caption, lamp label and STOP in dialog units and starts a one-second
 * timer. Each tick recomputes the text with remainingTime and countdownText and repaints only the
 * digits' area. cancel and onStop emit their signal, then hide the window and stop the timer
 * unless a receiver destroyed it; closed_ lets each of them act once.
 */
#include "recording/countdown/CConfirmDlg.h"

#include "platform/Clock.h"
#include "platform/SleepInhibitor.h"
#include "platform/StringTable.h"
#include "recording/control/CountdownTime.h"
#include "ui/Artwork.h"
#include "ui/DialogUnits.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QSvgRenderer>

#include <algorithm>

namespace dormivo {

namespace {

QFont dialogFont() {
    QFont font;
    // Verdana first, DejaVu Sans where it is missing.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(10);
    return font;
}

// The blue of the digits and their frame was chosen for the light grey of a
// dialog; on a dark desktop the window keeps that ground and dark texts.
QPalette lightPalette(const QStyle& style) {
    QPalette palette = style.standardPalette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    palette.setColor(QPalette::WindowText, Qt::black);
    return palette;
}

} // namespace

CConfirmDlg::CConfirmDlg(CountdownMode mode, std::int64_t target, const Clock& clock,
                         const StringTable& strings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      mode_(mode), target_(target), clock_(clock),
      inhibitor_(std::make_unique<SleepInhibitor>(
          QStringLiteral("A pillow recording runs or is scheduled"))) {
    initArtwork();
    setObjectName(QStringLiteral("dlg321"));
    setWindowTitle(QString());
    setFont(dialogFont());
    setPalette(lightPalette(*style()));
    setAutoFillBackground(true);
    const DialogUnits du(font());
    // The drawn frame and text sit at fixed pixels; the window always holds them.
    setFixedSize(std::max(du.x(319), kFrameRect.right() + 20),
                 std::max(du.y(186), kFrameRect.bottom() + 20));

    caption_ =
        new QLabel(strings.load(mode == CountdownMode::Schedule ? text::kTimeLeftUntilStart
                                                                : text::kRemainingRecordingTime),
                   this);
    caption_->setObjectName(QStringLiteral("ctl1042"));
    caption_->setGeometry(du.rect(94, 61, 211, 15));

    lampLabel_ = new QLabel(strings.load(text::kRecordingLamp), this);
    lampLabel_->setObjectName(QStringLiteral("ctl1085"));
    lampLabel_->setGeometry(du.rect(25, 46, 38, 8));

    stopButton_ = new QPushButton(strings.load(text::kStop), this);
    stopButton_->setObjectName(QStringLiteral("ctl1"));
    stopButton_->setGeometry(du.rect(251, 159, 48, 12));
    // As the default button, STOP takes Enter.
    stopButton_->setDefault(true);
    connect(stopButton_, &QPushButton::clicked, this, &CConfirmDlg::onStop);

    // The outer lamp is the dialog-unit rectangle shrunk by 9 pixels at the sides and 8 at top and
    // bottom; the inner lamp is 6 pixels smaller on each side.
    outerLamp_ = du.rect(24, 18, 29, 28).adjusted(9, 8, -9, -8);
    innerLamp_ = outerLamp_.adjusted(6, 6, -6, -6);
    logoRect_ = du.rect(13, 148, 41, 22);

    timer_.setInterval(1000);
    connect(&timer_, &QTimer::timeout, this, &CConfirmDlg::tick);
    timer_.start();
    // Built once here, so the first paint already shows a time.
    rebuildText();
}

CConfirmDlg::~CConfirmDlg() = default;

void CConfirmDlg::rebuildText() {
    countdownText_ = dormivo::countdownText(remainingTime(target_, clock_.now(), mode_));
}

void CConfirmDlg::tick() {
    rebuildText();
    // kRefreshRect spans x 190 to 441 and y 168 to 211, which holds both the digits and the frame.
    update(kRefreshRect);
    // Only a tick in the target second closes the window; after a missed one
    // it counts on towards the same moment of the next day.
    if (clock_.now() == target_)
        cancel();
}

void CConfirmDlg::cancel() {
    if (closed_)
        return;
    // A receiver of the signal may delete the window; QPointer then reads null and closeWindow is
    // not called on it.
    QPointer<CConfirmDlg> self(this);
    emit cancelled();
    if (self)
        closeWindow();
}

void CConfirmDlg::reject() {
    // Replaces QDialog's reject, so no result is set; Escape and the close button go through
    // cancel and emit cancelled.
    cancel();
}

void CConfirmDlg::onStop() {
    if (closed_)
        return;
    QPointer<CConfirmDlg> self(this);
    emit stopPressed();
    if (self)
        closeWindow();
}

void CConfirmDlg::closeWindow() {
    if (closed_)
        return;
    closed_ = true;
    timer_.stop();
    hide();
}

void CConfirmDlg::paintEvent(QPaintEvent*) {
    QPainter painter(this);

    painter.setPen(QPen(QColor(0, 0, 255), 3));
    // Through the corners of the frame rectangle moved in by 2 on every side.
    const int left = kFrameRect.left() + 2;
    const int top = kFrameRect.top() + 2;
    // With kFrameRect the corners are 297,170 and 440,210, drawn with a 3-pixel pen.
    const int right = kFrameRect.left() + kFrameRect.width() - 2;
    const int bottom = kFrameRect.top() + kFrameRect.height() - 2;
    painter.drawPolyline(QPolygon({QPoint(left, top), QPoint(right, top), QPoint(right, bottom),
                                   QPoint(left, bottom), QPoint(left, top)}));

    QFont big = font();
    big.setPixelSize(25);
    big.setWeight(QFont::DemiBold);
    painter.setFont(big);
    painter.setPen(QColor(30, 50, 190));
    // One line from kTextOrigin to the right edge and the refresh area's bottom, so tick's update
    // repaints all of it.
    painter.drawText(QRect(kTextOrigin, QPoint(width() - 1, kRefreshRect.bottom())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, countdownText_);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(128, 128, 128));
    painter.drawEllipse(outerLamp_);
    // A grey inner lamp for a schedule, red for a recording.
    painter.setBrush(mode_ == CountdownMode::Schedule ? QColor(192, 192, 192) : QColor(255, 0, 0));
    painter.drawEllipse(innerLamp_);

    // The logo is drawn only when its file exists.
    if (QFile::exists(logoPath()))
        QSvgRenderer(logoPath()).render(&painter, logoRect_);
}

} // namespace dormivo
