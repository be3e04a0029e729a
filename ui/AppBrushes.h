#pragma once

#include <QBrush>

namespace dormivo {

// The four solid brushes the application lends to its pages for the whole run.
struct AppBrushes {
    QBrush green{QColor(0, 255, 0)};
    QBrush red{QColor(255, 0, 0)};
    QBrush blue{QColor(0, 0, 255)};
    QBrush amber{QColor(238, 199, 16)};
};

} // namespace dormivo
