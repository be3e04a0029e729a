#pragma once

#include "analysis/StatisticsTable.h"
#include "analysis/overview/NightsReading.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QDateEdit;
class QLabel;
class QTableWidget;

namespace dormivo {

class ReadingStrip;
class StringTable;

// The statistics of a recording's nights: the periods as columns, the
// figures as rows, a chosen range of dates by two date pickers, and a line
// on what stands out in the period of the current cell. The nights' figures
// are read in the worker's thread (at once from a current night index), the
// journal's tags from the journal beside the recording each time the window
// becomes active, so that tags written meanwhile count.
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(const StringTable& strings, QWidget* parent = nullptr,
                              IndexOptions indexOptions = {});
    ~StatisticsWindow() override;

    // Reads the nights of `path` afresh; a run still going is cancelled.
    void open(const QString& path);
    void cancel();
    bool running() const { return running_; }

    // What the window shows; empty while the nights are read.
    const StatisticsTable& table() const { return table_; }
    QTableWidget* view() const { return view_; }
    QString reading() const;

signals:
    // A run ended: read through, cancelled, or the file could not be read.
    void finished(OverviewOutcome outcome);

protected:
    void changeEvent(QEvent* event) override;
    // A closed window reads no further.
    void closeEvent(QCloseEvent* event) override;

private:
    void showProgress(int percent);
    void showFinished(OverviewOutcome outcome);
    // The chosen range the recording opens with: the last night's month.
    void chooseDefaultRange();
    void rangeEdited(QDateEdit* edited);
    // Reads the journal again; true when its tags of the nights changed.
    bool readTags();
    void rebuild();
    void clearTable();
    void showReading();
    void copyTable() const;

    const StringTable& strings_;
    QString path_;
    std::vector<DatedNight> nights_;
    std::vector<std::string> labels_;
    NightTags tags_;
    StatisticsTable table_;
    bool running_ = false;

    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QLabel* reading_ = nullptr;
    QTableWidget* view_ = nullptr;
    ReadingStrip* strip_ = nullptr;

    NightsReading nightsReading_; // last: its thread ends before the widgets go
};

} // namespace dormivo
