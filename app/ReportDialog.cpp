/*
 * Asks which days the period report covers and whether each night's page is added. The constructor
 * starts the range at the recording's last night and goes back up to 30 days, but never before its
 * first night. choice reads both edits back and orders them, so `from` never falls after `to`.
 */
#include "app/ReportDialog.h"

#include "platform/StringTable.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace dormivo {

namespace {

// A month of nights, as a doctor asks for them.
constexpr int kFirstDays = 30;

// Copied field by field; values out of range give an invalid QDate.
QDate qDate(const CivilDate& date) {
    return QDate(date.year, date.month, date.day);
}

CivilDate civilDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

} // namespace

ReportDialog::ReportDialog(const StringTable& strings, const PeriodDays& recording, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(strings.load(text::kExportReportTitle));
    // A recording without dates offers today alone as the range.
    const QDate last = recording.last ? qDate(*recording.last) : QDate::currentDate();
    const QDate first = recording.first ? qDate(*recording.first) : last;
    const auto dateEdit = [this](const char* name, QDate date) {
        auto* edit = new QDateEdit(date, this);
        edit->setObjectName(QLatin1String(name));
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        edit->setCalendarPopup(true);
        return edit;
    };
    // With the last night on day 100 and the first on day 1, addDays(-29) gives day 71, which is
    // 30 days counting both ends. If the first night is on day 90, that later day wins.
    from_ = dateEdit("reportFrom", std::max(first, last.addDays(1 - kFirstDays)));
    to_ = dateEdit("reportTo", last);
    nightPages_ = new QCheckBox(strings.load(text::kExportNightPages), this);
    nightPages_->setObjectName(QStringLiteral("reportNightPages"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(strings.load(text::kStatisticsFrom), from_);
    form->addRow(strings.load(text::kStatisticsTo), to_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(nightPages_);
    layout->addWidget(buttons);
}

ReportChoice ReportDialog::choice() const {
    // The two edits are independent, so a user can set `from` after `to`; ordering them here still
    // gives a forward range.
    const QDate from = std::min(from_->date(), to_->date());
    const QDate to = std::max(from_->date(), to_->date());
    return {civilDate(from), civilDate(to), nightPages_->isChecked()};
}

} // namespace dormivo
