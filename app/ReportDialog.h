#pragma once

#include "analysis/PeriodStatistics.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;

namespace dormivo {

class StringTable;

// What the period report is asked for: its days and whether each night's
// page follows the table of nights.
struct ReportChoice {
    CivilDate from;
    CivilDate to;
    bool nightPages = false;
};

// File > Export report...: the period's first and last day, the last 30 days
// of the recording to begin with, and whether to add each night's page.
class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // `recording`: the first and last date of its nights, if any.
    ReportDialog(const StringTable& strings, const PeriodDays& recording, QWidget* parent);

    ReportChoice choice() const;

private:
    QDateEdit* from_ = nullptr;
    QDateEdit* to_ = nullptr;
    QCheckBox* nightPages_ = nullptr;
};

} // namespace dormivo
