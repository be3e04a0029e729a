/*
 * A strip that shows how a reading stands: a status label, a 0 to 100 progress bar and a Cancel
 * button whose clicks leave as cancelClicked. showStarted resets it, showNightsRead and
 * showProgress update it while reading, and showFinished shows the outcome.
 */
#include "analysis/overview/ReadingStrip.h"

#include "platform/FixedTexts.h"
#include "platform/StringTable.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace dormivo {

ReadingStrip::ReadingStrip(const StringTable& strings, const QString& name, QWidget* parent)
    : QWidget(parent), strings_(strings) {
    status_ = new QLabel(this);
    status_->setObjectName(name + QStringLiteral("Status"));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(name + QStringLiteral("Progress"));
    progress_->setRange(0, 100);
    cancel_ = new QPushButton(strings_.load(text::kOverviewCancel), this);
    cancel_->setObjectName(name + QStringLiteral("Cancel"));
    connect(cancel_, &QPushButton::clicked, this, &ReadingStrip::cancelClicked);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch factor 1 gives the status label the strip's spare width.
    layout->addWidget(status_, 1);
    layout->addWidget(progress_);
    layout->addWidget(cancel_);
}

void ReadingStrip::showStarted() {
    progress_->setValue(0);
    progress_->show();
    cancel_->setEnabled(true);
    cancel_->show();
    showNightsRead(0);
}

void ReadingStrip::showProgress(int percent) {
    progress_->setValue(percent);
}

void ReadingStrip::showNightsRead(std::size_t nights) {
    status_->setText(strings_.load(text::kOverviewReading).arg(nights));
}

void ReadingStrip::showFinished(OverviewOutcome outcome, const QString& path, std::size_t nights) {
    // The button is disabled for every outcome; only Done also hides the bar and the button.
    cancel_->setEnabled(false);
    switch (outcome) {
    case OverviewOutcome::Done:
        progress_->hide();
        cancel_->hide();
        // Each arg fills the lowest-numbered placeholder left, so the path goes into the first and
        // the night count into the second.
        status_->setText(
            strings_.load(text::kRecordingStatus).arg(QDir::toNativeSeparators(path)).arg(nights));
        break;
    case OverviewOutcome::Cancelled:
        status_->setText(strings_.load(text::kOverviewCancelled).arg(nights));
        break;
    case OverviewOutcome::CannotRead:
        // This outcome's text comes from the fixed texts, not from the string table.
        status_->setText(QString::fromLatin1(fixed::kNoFileData));
        break;
    }
}

} // namespace dormivo
