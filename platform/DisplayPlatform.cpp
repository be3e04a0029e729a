/*
 * Reads the session's display variables and asks for XWayland first and Wayland second only on a
 * Wayland session that also has DISPLAY set and no platform the user chose.
 */
#include "platform/DisplayPlatform.h"

namespace dormivo {

SessionDisplay SessionDisplay::current() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"),
            qgetenv("DISPLAY")};
}

std::optional<QByteArray> platformForTopmostWindows(const SessionDisplay& session) {
    if (!session.qtPlatform.isEmpty())
        return std::nullopt;
    // With WAYLAND_DISPLAY empty but XDG_SESSION_TYPE=wayland and DISPLAY=:0, this still gives
    // "xcb;wayland".
    const bool wayland = !session.waylandDisplay.isEmpty() || session.sessionType == "wayland";
    if (!wayland || session.x11Display.isEmpty())
        return std::nullopt;
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace dormivo
