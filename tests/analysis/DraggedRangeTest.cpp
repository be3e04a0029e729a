#include "analysis/DraggedRange.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dormivo {
namespace {

// Entries as a night of 47 buckets gives them: about every ten buckets, and
// the End list with one more for the last bucket.
const std::vector<std::string> kStarts{"[22:00:30]    1", "[22:05:30]    11", "[22:10:30]    21",
                                       "[22:15:30]    31", "[22:20:30]    41"};
const std::vector<std::string> kEnds{"[22:00:30]    1",  "[22:05:30]    11", "[22:10:30]    21",
                                     "[22:15:30]    31", "[22:20:30]    41", "[22:23:30]    46"};

TEST(DraggedRange, TakesTheNearestEntriesInEitherDirection) {
    const struct {
        int from;
        int to;
        int start;
        int end;
    } cases[] = {
        {9, 33, 1, 3},   // nearest of both ends
        {33, 9, 1, 3},   // dragged leftward
        {0, 1199, 0, 5}, // past both ends of the night
        {16, 26, 1, 2},  // a tie takes the earlier entry
        {12, 14, 1, 2},  // one entry for both: the End moves on to the next
        {44, 46, 4, 5},  {46, 46, 4, 5},
    };
    for (const auto& c : cases) {
        const RangeEntries r = draggedRange(kStarts, kEnds, c.from, c.to);
        EXPECT_EQ(r.startEntry, c.start) << c.from << " .. " << c.to;
        EXPECT_EQ(r.endEntry, c.end) << c.from << " .. " << c.to;
    }
}

TEST(DraggedRange, AnEmptyListChoosesNothing) {
    const RangeEntries r = draggedRange({}, {}, 3, 40);
    EXPECT_EQ(r.startEntry, -1);
    EXPECT_EQ(r.endEntry, -1);
}

} // namespace
} // namespace dormivo
