#pragma once

#include <array>

namespace dormivo {

// Where the analysis page places its controls, in pixels of its client area,
// for a window-size class: one scale factor and six offsets per class.
struct PageRect {
    int id;
    int left;
    int top;
    int width;
    int height;
};

struct AnalysisPageLayout {
    // The three selectors (812, 820, 821), the three buttons (1201, 1014,
    // 1206), the group box 1057, the captions 1053, 1054, 1056, the values
    // 1058, 1063, 1064, the version line 1052 and the logo frame 1068.
    std::array<PageRect, 15> controls;
    // The two grey lines that part the selectors, the totals and the
    // effectiveness figure.
    int separatorLeft;
    int separatorRight;

    const PageRect& control(int id) const;
};

AnalysisPageLayout analysisPageLayout(int screenClass);

} // namespace dormivo
