#pragma once

#include <QSize>

namespace dormivo {

// What the screen flow needs of the analysis screen (the main window). The
// application creates it on the first "Data Analysis"; tests use a fake.
class AnalysisWindow {
public:
    virtual ~AnalysisWindow() = default;

    // Shown with `size` (the size class) inside where the whole window fits
    // the screen's free area, otherwise as large as fits; centred there and
    // painted at once.
    virtual void showSized(QSize size) = 0;
    virtual void hideWindow() = 0;
    // Asks the window to close, which ends the program.
    virtual void closeWindow() = 0;
    // The chart shows no night until the analysis page has loaded one again.
    virtual void clearChart() = 0;
};

} // namespace dormivo
