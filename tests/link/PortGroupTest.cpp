/*
 * Checks portGroupName, which names the group owning a device node. A temporary regular file
 * called ttyACM0, with a symlink to it, is given first to the users group and then to a gid that
 * has no group entry. The name must come out the same through the link, and a path that cannot be
 * examined yields dialout.
 */
#include "link/PortGroup.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace dormivo {
namespace {

namespace fs = std::filesystem;

TEST(PortGroup, NamesTheGroupThatOwnsTheNodeBehindItsLinks) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another group needs root";
    const group* users = getgrnam("users");
    ASSERT_NE(users, nullptr);
    const gid_t usersId = users->gr_gid;
    // Counts up from 54321 to the first gid with no group entry, so the numeric fallback is
    // reached. For that gid the expected name is its decimal number.
    gid_t unnamed = 54321;
    while (getgrgid(unnamed))
        ++unnamed;

    char pattern[] = "/tmp/dormivo-portgroup-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern;
    const std::string node = (dir / "ttyACM0").string();
    std::ofstream(node).put('\n');
    fs::create_symlink(node, dir / "pillow");

    const struct {
        gid_t owner;
        std::string expected;
    } cases[] = {{usersId, "users"}, {unnamed, std::to_string(unnamed)}};
    for (const auto& c : cases) {
        // A uid of -1 leaves the owner as it is and changes only the group, which takes root.
        ASSERT_EQ(chown(node.c_str(), static_cast<uid_t>(-1), c.owner), 0);
        EXPECT_EQ(portGroupName(node), c.expected);
        EXPECT_EQ(portGroupName((dir / "pillow").string()), c.expected) << "through the link";
    }
    fs::remove_all(dir);
}

TEST(PortGroup, ANodeThatCannotBeExaminedIsTakenForDialout) {
    EXPECT_EQ(portGroupName("/nonexistent/ttyACM0"), "dialout");
}

} // namespace
} // namespace dormivo
