#pragma once

#include <QPalette>
#include <QString>

#include <array>

namespace dormivo {

// The analysis screen's looks by command id (205 to 219, 210 the default).
// Each is a Qt style with a palette of its own; the chart keeps its fixed
// colours whatever the look.
enum class Office2007Style { Blue, Black, Silver, Aqua };

struct Look {
    int id;            // the look actually shown (211-214 and unknown ids show 215-218)
    QString styleName; // empty: the desktop's own style
    QPalette palette;
    bool smartDocking;
};

// The eleven looks a menu offers, in menu order.
inline constexpr std::array<int, 11> kNamedLooks{205, 206, 207, 208, 209, 210,
                                                 215, 216, 217, 218, 219};

// The look of a command id. 215 to 218 choose an Office 2007 style; 211 to
// 214 and any id outside 205 to 219 show Office 2007 in `currentStyle`.
Look lookFor(int commandId, Office2007Style currentStyle);

// The Office 2007 style that a command id selects, or `current` when it
// selects none.
Office2007Style office2007StyleFor(int commandId, Office2007Style current);

} // namespace dormivo
