#pragma once

#include "analysis/overview/OverviewWorker.h"

#include <QString>
#include <QWidget>

#include <cstddef>

class QLabel;
class QProgressBar;
class QPushButton;

namespace dormivo {

class StringTable;

// The foot of a window that reads a recording's nights: how many nights are
// read, how far the reading is and a Cancel button while it goes, and then
// what came of it. Its parts are named `name` + "Status", "Progress" and
// "Cancel".
class ReadingStrip : public QWidget {
    Q_OBJECT
public:
    ReadingStrip(const StringTable& strings, const QString& name, QWidget* parent = nullptr);

    void showStarted();
    void showProgress(int percent);
    void showNightsRead(std::size_t nights);
    // The file and its number of nights when done; the nights read so far
    // when cancelled.
    void showFinished(OverviewOutcome outcome, const QString& path, std::size_t nights);

    QPushButton* cancelButton() const { return cancel_; }

signals:
    void cancelClicked();

private:
    const StringTable& strings_;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace dormivo
