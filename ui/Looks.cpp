/*
 * Maps a command id to a Look, which holds the id, a widget style name, a palette and a flag.
 * paletteOf expands six colours into a full palette, deriving bevel shades and disabled text from
 * them. Ids 215 to 218 pick one of four Office2007Style variants. Any other unknown id falls back
 * to the variant in the current style. office2007StyleFor gives the style a command selects, and
 * keeps the current one for other ids.
 */
#include "ui/Looks.h"

namespace dormivo {

namespace {

struct Colours {
    QColor window;    // frame, menu bar, status bar and page ground
    QColor button;    // buttons and selectors
    QColor text;      // text on the ground and on buttons
    QColor base;      // the inside of selectors and lists
    QColor highlight; // chosen entries
    QColor highlightedText;
};

QPalette paletteOf(const Colours& c) {
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::Base, c.base);
    // Alternate rows are 5% darker than the base.
    p.setColor(QPalette::AlternateBase, c.base.darker(105));
    // When both the text and the base are light, the list text turns black so it stays readable.
    // Light text on a dark base, as in the Black variant (235 on 60), is kept.
    p.setColor(QPalette::Text,
               c.text.lightness() > 128 && c.base.lightness() > 128 ? QColor(Qt::black) : c.text);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, p.color(QPalette::Text));
    p.setColor(QPalette::PlaceholderText, c.text.lighter(150));
    // The bevel shades (Light, Midlight, Mid, Dark, Shadow) are all derived from the button
    // colour, so buttons stay consistent with their ground.
    p.setColor(QPalette::Light, c.button.lighter(130));
    p.setColor(QPalette::Midlight, c.button.lighter(115));
    p.setColor(QPalette::Mid, c.button.darker(130));
    p.setColor(QPalette::Dark, c.button.darker(160));
    p.setColor(QPalette::Shadow, c.button.darker(250));
    // Disabled text moves toward the middle: light text is darkened and dark text lightened.
    // Button text and list text then copy this one colour.
    p.setColor(QPalette::Disabled, QPalette::WindowText,
               c.text.lightness() > 128 ? c.text.darker(160) : c.text.lighter(250));
    p.setColor(QPalette::Disabled, QPalette::ButtonText,
               p.color(QPalette::Disabled, QPalette::WindowText));
    p.setColor(QPalette::Disabled, QPalette::Text,
               p.color(QPalette::Disabled, QPalette::WindowText));
    return p;
}

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

Look office2007(int id, Office2007Style style) {
    switch (style) {
    case Office2007Style::Blue:
        return {id, QStringLiteral("Fusion"),
                paletteOf({QColor(191, 219, 255), QColor(221, 236, 254), QColor(21, 66, 139),
                           kWhite, QColor(255, 219, 118), kBlack}),
                true};
    case Office2007Style::Black:
        return {id, QStringLiteral("Fusion"),
                paletteOf({QColor(83, 83, 83), QColor(105, 105, 105), QColor(235, 235, 235),
                           QColor(60, 60, 60), QColor(255, 197, 70), kBlack}),
                true};
    case Office2007Style::Silver:
        return {id, QStringLiteral("Fusion"),
                paletteOf({QColor(208, 212, 221), QColor(232, 234, 239), QColor(76, 83, 92), kWhite,
                           QColor(255, 219, 118), kBlack}),
                true};
    case Office2007Style::Aqua:
        return {id, QStringLiteral("Fusion"),
                paletteOf({QColor(196, 216, 226), QColor(222, 236, 242), QColor(0, 78, 112), kWhite,
                           QColor(255, 219, 118), kBlack}),
                true};
    }
    // Reached only for a value outside the four enumerators, and gives a default-constructed Look.
    return {};
}

constexpr int kOffice2007Blue = 215;

} // namespace

// Only 215 to 218 change the style; every other id returns `current` unchanged.
Office2007Style office2007StyleFor(int commandId, Office2007Style current) {
    switch (commandId) {
    case 215:
        return Office2007Style::Blue;
    case 216:
        return Office2007Style::Black;
    case 217:
        return Office2007Style::Silver;
    case 218:
        return Office2007Style::Aqua;
    default:
        return current;
    }
}

Look lookFor(int commandId, Office2007Style currentStyle) {
    switch (commandId) {
    case 205: // the plain look of the toolkit, in the grey of old dialog boxes
        return {205, QStringLiteral("Windows"),
                paletteOf({QColor(212, 208, 200), QColor(212, 208, 200), kBlack, kWhite,
                           QColor(10, 36, 106), kWhite}),
                false};
    case 206: // Office XP: light grey with blue-grey selection
        return {206, QStringLiteral("Windows"),
                paletteOf({QColor(246, 246, 246), QColor(219, 216, 209), kBlack, kWhite,
                           QColor(182, 189, 210), kBlack}),
                false};
    case 207: // whatever the desktop draws
        // An empty style name and a default palette are returned instead of colours of its own.
        return {207, QString(), QPalette(), false};
    case 208: // Office 2003: blue bars, orange selection
        return {208, QStringLiteral("Fusion"),
                paletteOf({QColor(195, 218, 249), QColor(158, 190, 245), kBlack, kWhite,
                           QColor(255, 200, 115), kBlack}),
                true};
    case 209: // the 2005 development environment: beige
        return {209, QStringLiteral("Fusion"),
                paletteOf({QColor(236, 233, 216), QColor(225, 222, 205), kBlack, kWhite,
                           QColor(49, 106, 197), kWhite}),
                true};
    case 210: // the 2008 development environment: blue-grey
        return {210, QStringLiteral("Fusion"),
                paletteOf({QColor(207, 214, 229), QColor(233, 236, 242), QColor(30, 30, 30), kWhite,
                           QColor(51, 153, 255), kWhite}),
                true};
    case 215:
    case 216:
    case 217:
    case 218:
        // For these ids the command decides the variant and `currentStyle` plays no part.
        return office2007(commandId, office2007StyleFor(commandId, currentStyle));
    case 219: // Windows 7: near white with light blue selection
        return {219, QStringLiteral("Fusion"),
                paletteOf({QColor(240, 240, 240), QColor(225, 225, 225), kBlack, kWhite,
                           QColor(204, 232, 255), kBlack}),
                true};
    default:
        // Any id not listed, including 211 to 214, gets the current variant, with id
        // kOffice2007Blue plus that style's enum value.
        return office2007(kOffice2007Blue + static_cast<int>(currentStyle), currentStyle);
    }
}

} // namespace dormivo
