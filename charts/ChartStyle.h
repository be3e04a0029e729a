#pragma once

#include <QRgb>

namespace dormivo::chartColour {

// The chart's colours: the grid and frame, the axes and ticks, the range
// markers, the three curves and the shading of a link-lost stretch.
constexpr QRgb kGrid = qRgb(192, 192, 192);
constexpr QRgb kAxis = qRgb(100, 120, 210);
constexpr QRgb kMarker = qRgb(29, 32, 65);
constexpr QRgb kSnore = qRgb(60, 80, 180);
constexpr QRgb kHead = qRgb(60, 180, 80);
constexpr QRgb kAction = qRgb(180, 60, 80);
constexpr QRgb kGap = qRgb(228, 228, 228);
constexpr QRgb kBackground = qRgb(255, 255, 255);

} // namespace dormivo::chartColour
