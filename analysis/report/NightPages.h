#pragma once

#include "analysis/AnalysisFlow.h"
#include "charts/ChartCaptions.h"

#include <QSize>

#include <cstddef>
#include <string>

class QPainter;

namespace dormivo {

class StringTable;

// Prints the page Print prints for a night the analysis flow chose, as the
// chart view of a screen of `screen` shows it, on a painter that is active on
// a printer or a PDF at the page to print on.
void printChosenNight(QPainter& page, const ChartRequest& night, QSize screen,
                      const ChartCaptions& captions);

// The nights of a recording printed one after the other, each on the range
// the analysis page opens it with.
class NightPages {
public:
    NightPages(const StringTable& strings, QSize screen, IndexOptions indexOptions = {});

    bool open(const std::string& path);
    // False when the night cannot be read; nothing is printed then.
    bool print(QPainter& page, std::size_t position);

private:
    ChartCaptions captions_;
    QSize screen_;
    AnalysisFlow flow_;
};

} // namespace dormivo
