/*
 * Derives pixel places for the axis pane: 26 rows spaced upward from near the client bottom, six
 * caption points, and the chart row's height by screen height.
 */
#include "AxisPaneGeometry.h"

namespace dormivo {

std::array<AxisRow, 26> axisRows(int clientTop, int clientBottom) {
    const int ch = clientBottom - clientTop;
    const int u = ((ch - 22) * 28) / 29 - 4;
    const int h = u - clientTop - 16;
    std::array<AxisRow, 26> rows{};
    int number = 0;
    for (int i = 0; i < 26; ++i) {
        // The numbering restarts at 0 on rows 8 and 20, so the rows count 0-7, 0-11, 0-5.
        if (i == 8 || i == 20)
            number = 0;
        const int y = u - (i * h) / 26;
        rows[static_cast<std::size_t>(i)] = {y - 12, y - 18, number++};
    }
    return rows;
}

std::array<CaptionPoint, 6> captionPoints(int screenHeight) {
    const int d = screenHeight == 600 ? -40 : 0;
    return {{{20, 105}, {36, 99}, {20, 245}, {36, 257}, {20, 450 + d}, {36, 452 + d}}};
}

int chartRowHeight(int screenHeight) {
    if (screenHeight >= 900)
        return 680;
    if (screenHeight >= 600 && screenHeight <= 720)
        return 420;
    return 580;
}

} // namespace dormivo
