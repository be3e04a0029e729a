#pragma once

#include <QByteArray>

#include <optional>

namespace dormivo {

// What the session tells about its display, from the environment.
struct SessionDisplay {
    QByteArray qtPlatform;     // QT_QPA_PLATFORM, the user's own choice
    QByteArray waylandDisplay; // WAYLAND_DISPLAY
    QByteArray sessionType;    // XDG_SESSION_TYPE
    QByteArray x11Display;     // DISPLAY, set where XWayland runs

    static SessionDisplay current();
};

// The Qt platform to start on, or none to leave Qt its own choice. On a
// Wayland session no program may keep its window above the others, so the
// countdown window, the one STOP of a recording, would vanish behind the page
// at the first click; the X11 server a Wayland desktop runs for older
// programs (XWayland) still keeps it on top, so Dormivo asks for that where
// it runs, with Wayland itself as the fallback. A platform the user chose
// (QT_QPA_PLATFORM=wayland, for one) always stands.
std::optional<QByteArray> platformForTopmostWindows(const SessionDisplay& session);

} // namespace dormivo
