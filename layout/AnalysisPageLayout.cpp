/*
 * Places the analysis page's controls for one of seven window-size classes. Each class row gives a
 * scale from a 1366 pixel wide layout and a set of offsets. The x positions are scaled in float
 * and cut, while the tops, most widths and all heights stay fixed. control() looks up a placed
 * rectangle by its id.
 */
#include "layout/AnalysisPageLayout.h"

#include <algorithm>

namespace dormivo {

namespace {

struct ClassOffsets {
    float scale; // held in single precision, as the layout was drawn
    int valueShift;
    int startShift;
    int endShift;
    int endWidth;
    int labelShift;
    int startWidth;
    // separatorE moves both separators left, and separatorD moves only the right one.
    int separatorE;
    int separatorD;
};

constexpr float k1024 = 1024.0f / 1366.0f;
constexpr float k1280 = 1280.0f / 1366.0f;
constexpr float k1600 = 1600.0f / 1366.0f;

// There is one row per class, 0 to 6, in class order.
constexpr ClassOffsets kClasses[] = {
    {k1024, 30, 50, 80, 2, -8, 0, 34, -1},      {k1024, 30, 50, 80, 2, -8, 0, 35, 0},
    {k1280, 15, 13, 20, 0, 20, 0, -10, 90},     {1.0f, 0, 0, 0, 0, 80, 0, -10, 120},
    {k1280, 15, 13, 20, 0, 20, 0, 0, 100},      {1.0f, 15, 5, -4, 4, 40, 10, 0, 140},
    {k1600, 15, -37, -52, 0, 40, -3, -70, 230},
};

// Every x is computed in floating point and cut toward zero.
int scaled(float k, int x, float plus = 0.0f) {
    // The offset is added in float before the cut. For class 0 the Start selector is 0.7496*204 +
    // 50 ≈ 202.9, which becomes 202.
    return static_cast<int>(k * static_cast<float>(x) + plus);
}

// The logo's frame keeps the logo's proportions and the room of the page.
constexpr int kLogoWidth = 96;
constexpr int kLogoHeight = 40;

} // namespace

// This is a linear search over the fifteen rectangles; the id must be one of them.
const PageRect& AnalysisPageLayout::control(int id) const {
    return *std::find_if(controls.begin(), controls.end(),
                         [id](const PageRect& r) { return r.id == id; });
}

AnalysisPageLayout analysisPageLayout(int screenClass) {
    // Classes outside 0..6 take the nearest end row.
    const ClassOffsets& c = kClasses[std::clamp(screenClass, 0, 6)];
    const float k = c.scale;
    const int s = c.valueShift;
    const int t = c.labelShift;
    // The selectors' right edges stay unscaled, so each width is that fixed edge less the scaled
    // left.
    const auto edgeTo = [](int left, int right) { return right - left; };

    const int night = scaled(k, 20);
    const int start = scaled(k, 204, static_cast<float>(c.startShift));
    const int end = scaled(k, 313, static_cast<float>(c.endShift));
    const int buttons = scaled(k, 1240);
    // t/2 is integer division. In class 2 the values get 0.937*775 + 5 ≈ 731.2, which becomes 731.
    const int values = scaled(k, 775, static_cast<float>(s - t / 2));
    const int captions = scaled(k, 558, static_cast<float>(-t));

    AnalysisPageLayout layout{};
    layout.controls = {{
        {812, night, 39, edgeTo(night, 182), 199 - 39},
        {820, start, 39, edgeTo(start, 288 + c.startWidth), 199 - 39},
        {821, end, 39, edgeTo(end, 397 + c.endWidth), 199 - 39},
        {1201, buttons, 8, 70, 30},
        {1014, buttons, 46, 70, 25},
        {1206, buttons, 80, 70, 25},
        {1057, scaled(k, 765, static_cast<float>(s - 2 * t / 3)), 8, t / 4 + 85, 80},
        {1053, captions, 33, 190, 25},
        {1054, captions, 59, 190, 25},
        {1056, scaled(k, 900, static_cast<float>(s)), 33, 180, 25},
        {1058, scaled(k, 1095, static_cast<float>(s)), 31, 75, 30},
        {1063, values, 32, 75, 20},
        {1064, values, 57, 75, 20},
        {1052, 110, 100, 280, 30},
        {1068, 8, 90, kLogoWidth, kLogoHeight},
    }};
    // Class 0 puts the separators at 414 and 695, and class 6 puts them at 518 and 1030.
    layout.separatorLeft = 448 - c.separatorE;
    layout.separatorRight = 730 + c.separatorD - c.separatorE;
    return layout;
}

} // namespace dormivo
