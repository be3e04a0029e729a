#pragma once

#include <memory>

namespace dormivo {

class AnalysisWindow;
class CDormivoApp;

// The analysis screen as the program shows it: the main window with the
// night chart in its upper right pane. Closing it ends the event loop.
std::unique_ptr<AnalysisWindow> makeMainFrame(CDormivoApp& app);

} // namespace dormivo
