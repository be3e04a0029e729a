/*
 * Turns the page's font into pixel-sized fonts: pixelSizedFont converts a point size to pixels of
 * a 96-dpi screen, and ChartFonts derives the time and title fonts from that base, plus a footer
 * font in the system's face.
 */
#include "charts/ChartFonts.h"

#include <QFontDatabase>

#include <cmath>

namespace dormivo {

namespace {

constexpr double kScreenDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

QFont derived(const QFont& base, int pixels, int weight) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

} // namespace

QFont pixelSizedFont(const QFont& font) {
    // A font already sized in pixels is kept as it is; otherwise 10 points become lround(10 * 96 /
    // 72) = 13 pixels.
    if (font.pixelSize() > 0)
        return font;
    QFont sized = font;
    sized.setPixelSize(
        static_cast<int>(std::lround(font.pointSizeF() * kScreenDotsPerInch / kPointsPerInch)));
    return sized;
}

ChartFonts::ChartFonts(const QFont& pageLogFont)
    : base(pixelSizedFont(pageLogFont)), time(derived(base, 11, 500)),
      title(derived(base, 13, 400)) {
    title.setUnderline(false);
    title.setStrikeOut(false);
    footer.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    footer.setPixelSize(18);
    footer.setWeight(static_cast<QFont::Weight>(600));
}

} // namespace dormivo
