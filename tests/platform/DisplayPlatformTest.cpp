/*
 * Checks which Qt platform string platformForTopmostWindows picks for a given session.
 */
#include "platform/DisplayPlatform.h"

#include <gtest/gtest.h>

using namespace dormivo;

TEST(DisplayPlatform, AWaylandSessionWithXWaylandRunsOnXWayland) {
    struct Case {
        const char* name;
        SessionDisplay session;
        std::optional<QByteArray> platform;
    };
    // Each session is, by the case names, a platform the user already chose, a Wayland display, a
    // session type and an X display. Only a Wayland session, known by its display or its type,
    // that also has an X display and no platform chosen gets "xcb;wayland"; every other session
    // gets no value.
    const Case cases[] = {
        {"Wayland with XWayland", {"", "wayland-0", "wayland", ":0"}, "xcb;wayland"},
        {"Wayland told only by the session type", {"", "", "wayland", ":1"}, "xcb;wayland"},
        {"Wayland told only by its display", {"", "wayland-1", "", ":0"}, "xcb;wayland"},
        {"Wayland without XWayland", {"", "wayland-0", "wayland", ""}, std::nullopt},
        {"the user chose Wayland", {"wayland", "wayland-0", "wayland", ":0"}, std::nullopt},
        {"the user chose X11 already", {"xcb", "wayland-0", "wayland", ":0"}, std::nullopt},
        {"an X11 session", {"", "", "x11", ":0"}, std::nullopt},
        {"no display at all", {"", "", "tty", ""}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platformForTopmostWindows(c.session), c.platform) << c.name;
}
