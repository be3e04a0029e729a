/*
 * Turns client and screen heights into the night chart's row geometry.
 */
#include "layout/ChartRows.h"

namespace dormivo {

ChartRows chartRows(int clientTop, int clientHeight) {
    // For a 560-pixel client, 556 * 28 / 29 truncates to 536, so referenceY is 532.
    const int u = ((clientHeight - 4) * 28) / 29 - 4;
    return {u, u - clientTop - 16};
}

int chartRowHeight(int screenHeight) {
    if (screenHeight >= 900)
        return 680;
    if (screenHeight >= 600 && screenHeight <= 720)
        return 420;
    return 580;
}

} // namespace dormivo
