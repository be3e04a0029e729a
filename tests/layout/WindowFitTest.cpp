/*
 * fitWindow turns a wished inside size, the frame's margins and the free area into the inside
 * rectangle. The framed window is centred where it fits: a 1600 x 900 class on 1920 x 1080 frames
 * to 1602 x 923, whose frame starts at (159, 78), so the inside starts at (160, 100). Where the
 * class is too big, the inside shrinks to the free area less the frame, so 1024 x 600 becomes 1022
 * x 577.
 */
#include "layout/WindowFit.h"

#include <gtest/gtest.h>

using namespace dormivo;

// The window's frame (title bar included) must lie within the free area; the
// inside keeps the size class wherever that allows.
TEST(WindowFit, TheFramedWindowLiesWithinTheFreeAreaWithTheClassInsideWhereItFits) {
    // Left, top, right and bottom margins; the 22-pixel top is the title bar.
    const QMargins openbox(1, 22, 1, 1);
    const struct {
        const char* name;
        QSize inside;
        QMargins frame;
        QRect available;
        QRect expected;
    } cases[] = {
        {"1024 x 600", {1024, 600}, openbox, {0, 0, 1024, 600}, {1, 22, 1022, 577}},
        {"1366 x 768", {1360, 768}, openbox, {0, 0, 1366, 768}, {3, 22, 1360, 745}},
        {"1920 x 1080: the class fits",
         {1600, 900},
         openbox,
         {0, 0, 1920, 1080},
         {160, 100, 1600, 900}},
        {"a panel at the top", {1360, 768}, openbox, {0, 28, 1366, 740}, {3, 50, 1360, 717}},
        {"a panel at the left", {1024, 600}, openbox, {48, 0, 976, 600}, {49, 22, 974, 577}},
        {"the frame not known yet", {1024, 600}, {}, {0, 0, 1024, 600}, {0, 0, 1024, 600}},
        {"a second screen", {1600, 900}, openbox, {1920, 0, 1920, 1080}, {2080, 100, 1600, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect inside = fitWindow(c.inside, c.frame, c.available);
        EXPECT_EQ(inside, c.expected);
        // The containment check holds apart from the expected rectangle, for every case.
        EXPECT_TRUE(c.available.contains(inside.marginsAdded(c.frame)));
    }
}
