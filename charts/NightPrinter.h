#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace dormivo {

// The chart view's print pipeline: the application's printer settings, which
// every job turns to landscape first (the change stays for later jobs), the
// print dialog, the preview of the one page, and the page setup. With no
// printer installed the dialog prints to a PDF file.
class NightPrinter : public QObject {
    Q_OBJECT

public:
    // Draws the page on a printer that is ready for it.
    using PagePainter = std::function<void(QPrinter& printer)>;

    explicit NightPrinter(PagePainter paintPage, QObject* parent = nullptr);
    ~NightPrinter() override;

    QPrinter& printer();

    // The print dialog, then the page; false when the dialog was cancelled.
    bool print(QWidget* parent);
    void preview(QWidget* parent);
    void setup(QWidget* parent);

private:
    void prepare();

    PagePainter paintPage_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace dormivo
