#include "charts/NightPrinter.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace dormivo {

NightPrinter::NightPrinter(PagePainter paintPage, QObject* parent)
    : QObject(parent), paintPage_(std::move(paintPage)) {}

NightPrinter::~NightPrinter() = default;

// Made on first use: asking the system for its printers takes a while. It
// starts landscape, so that Print Setup shows the page as it prints.
QPrinter& NightPrinter::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

void NightPrinter::prepare() {
    printer().setPageOrientation(QPageLayout::Landscape);
}

bool NightPrinter::print(QWidget* parent) {
    prepare();
    QPrintDialog dialog(&printer(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    paintPage_(printer());
    return true;
}

void NightPrinter::preview(QWidget* parent) {
    prepare();
    QPrintPreviewDialog dialog(&printer(), parent);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* printer) { paintPage_(*printer); });
    dialog.exec();
}

void NightPrinter::setup(QWidget* parent) {
    QPageSetupDialog dialog(&printer(), parent);
    dialog.exec();
}

} // namespace dormivo
