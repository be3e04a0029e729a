// The house's layers: which folder may include which, read from layers.txt
// and held against every include of the source tree.
#include "tests/layers/LayerCheck.h"

#include <gtest/gtest.h>

#include <fstream>

namespace dormivo::test {
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(Layers, TheSourceTreeKeepsToTheTable) {
    const fs::path root = DORMIVO_SOURCE_ROOT;
    std::vector<std::string> problems;
    const LayerTable table = readLayerTable(root / "layers.txt", problems);
    EXPECT_TRUE(problems.empty()) << joined(problems);
    EXPECT_TRUE(tableProblems(table).empty()) << joined(tableProblems(table));
    const std::vector<std::string> found = includeProblems(root, table);
    EXPECT_TRUE(found.empty()) << joined(found);
}

class LayerFixture : public testing::Test {
protected:
    void SetUp() override {
        root =
            fs::temp_directory_path() /
            ("dormivo-layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << text;
    }

    std::vector<std::string> problemsWith(const std::string& tableText) {
        write("layers.txt", tableText);
        std::vector<std::string> problems;
        const LayerTable table = readLayerTable(root / "layers.txt", problems);
        for (const std::string& p : tableProblems(table))
            problems.push_back(p);
        for (const std::string& p : includeProblems(root, table))
            problems.push_back(p);
        return problems;
    }

    fs::path root;
};

TEST_F(LayerFixture, EachBrokenRuleIsReported) {
    const std::string table = "platform:\nlink:\nanalysis: platform\nanalysis/ui: analysis\n";
    write("platform/Clock.h", "");
    write("link/Frame.h", "");
    write("analysis/Night.h", "#include \"platform/Clock.h\"\n");
    write("analysis/ui/Page.h", "#include \"analysis/Night.h\"\n");
    write("tests/NightTest.cpp", "#include \"analysis/ui/Page.h\"\n#include \"link/Frame.h\"\n");
    write("build-x/Generated.cpp", "#include \"Anything.h\"\n");
    ASSERT_TRUE(problemsWith(table).empty()) << joined(problemsWith(table));

    struct Case {
        const char* name;
        const char* file;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"a room reaches one the table does not give it", "link/Port.cpp",
         "#include \"analysis/Night.h\"\n", "link may not include analysis/Night.h"},
        {"a subfolder counts as a room of its own", "analysis/Totals.cpp",
         "#include \"analysis/ui/Page.h\"\n", "analysis may not include analysis/ui/Page.h"},
        {"an include without its folder", "analysis/Totals.cpp", "#include \"Night.h\"\n",
         "\"Night.h\" does not name its folder"},
        {"a path that is no file", "analysis/Totals.cpp", "#include \"analysis/Gone.h\"\n",
         "\"analysis/Gone.h\" is no file of the project"},
        {"a folder the table does not list", "charts/Draw.cpp", "",
         "its folder charts is not in the table"},
        {"tests name their folders too", "tests/More.cpp", "#include \"Page.h\"\n",
         "\"Page.h\" does not name its folder"},
    };
    for (const Case& c : cases) {
        write(c.file, c.text);
        const std::string found = joined(problemsWith(table));
        EXPECT_NE(found.find(c.expected), std::string::npos) << c.name << "\n" << found;
        fs::remove(root / c.file);
    }
}

TEST_F(LayerFixture, ATableWhoseRoomsReachEachOtherIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"a: b\nb: a\n", "rooms reach each other: a -> b -> a"},
        {"a: b\nb: c\nc: a\n", "rooms reach each other: a -> b -> c -> a"},
        {"a: app\napp:\n", "a may include app"},
        {"a: b\n", "a may include b, which is no room"},
        {"a b: c\n", "expected \"room: rooms it may include\""},
    };
    for (const auto& [table, expected] : cases) {
        const std::string found = joined(problemsWith(table));
        EXPECT_NE(found.find(expected), std::string::npos) << table << "\n" << found;
    }
}

} // namespace
} // namespace dormivo::test
