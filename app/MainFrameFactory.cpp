/*
 * Builds the analysis screen with a chart factory that gives each CDormivoView the application's
 * strings and page font, and quits the application when the frame emits closed.
 */
#include "app/MainFrameFactory.h"

#include "app/CDormivoApp.h"
#include "app/CMainFrame.h"
#include "charts/CDormivoView.h"
#include "ui/PageMessages.h"

#include <QCoreApplication>

namespace dormivo {

std::unique_ptr<AnalysisWindow> makeMainFrame(CDormivoApp& app) {
    static MessageBoxes messages;
    auto frame = std::make_unique<CMainFrame>(app, messages, [&app](QWidget* parent) {
        auto* view = new CDormivoView(app.strings(), parent);
        view->setPageLogFont(app.pageLogFont());
        return view;
    });
    // The connection is queued, so quit runs only after the close handling has returned.
    QObject::connect(frame.get(), &CMainFrame::closed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    return frame;
}

} // namespace dormivo
