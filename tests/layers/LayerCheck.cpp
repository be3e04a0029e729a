/*
 * Checks the source tree against a layer table of folders, called rooms, each with the rooms it
 * may include. readLayerTable parses "room: rooms" lines, with # starting a comment. tableProblems
 * checks the table itself for unknown targets, includes of app outside tools/, and rooms that
 * reach each other in a cycle. includeProblems walks the tree and checks each quoted include in .h
 * and .cpp files. It must name a folder and an existing project file, and in product code it must
 * point into the same room or an allowed one. Every check returns its findings as text lines, so a
 * caller can run all of them and report together.
 */
#include "tests/layers/LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace dormivo::test {

namespace fs = std::filesystem;

namespace {

// Splits on any whitespace; a blank or empty text gives an empty list.
std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

bool isSource(const fs::path& path) {
    const std::string ext = path.extension().string();
    return ext == ".h" || ext == ".cpp";
}

// Build trees, the repository's own data and folders of tools keep no code of ours.
bool skipped(const fs::path& relative) {
    // Only the top-level folder name is tested, so "build-debug" and ".git" are skipped, but a
    // "build" folder deeper down is not.
    const std::string first = relative.begin()->string();
    return first.starts_with("build") || first.starts_with(".") || first == "docs";
}

// Files under tests/ and bench/ are still checked for well-formed includes but are exempt from
// layer rules.
bool isProduct(const std::string& relative) {
    return !relative.starts_with("tests/") && !relative.starts_with("bench/");
}

// The room of "recording/control/OpenRefusal.h" is "recording/control"; a file at the root gives
// the empty room.
std::string roomOf(const std::string& relative) {
    return fs::path(relative).parent_path().generic_string();
}

// Headers that the build writes rather than the repository holds.
bool generated(const std::string& include) {
    return include == "platform/Version.h";
}

} // namespace

LayerTable readLayerTable(const fs::path& file, std::vector<std::string>& problems) {
    LayerTable table;
    std::ifstream in(file);
    if (!in) {
        problems.push_back("cannot read " + file.string());
        return table;
    }
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Cuts from the first #; with no # the whole line stays.
        line = line.substr(0, line.find('#'));
        if (words(line).empty())
            continue;
        const auto colon = line.find(':');
        const std::vector<std::string> room = words(line.substr(0, colon));
        // A line needs a colon with exactly one word before it, so "a b: c" and "a c" are each
        // reported and skipped.
        if (colon == std::string::npos || room.size() != 1) {
            problems.push_back(file.filename().string() + ":" + std::to_string(lineNumber) +
                               ": expected \"room: rooms it may include\"");
            continue;
        }
        // operator[] creates the room even when nothing follows the colon, so "room:" lists a room
        // that may include nothing. Repeated lines for one room merge.
        auto& allowed = table[room[0]];
        for (const std::string& below : words(line.substr(colon + 1)))
            allowed.insert(below);
    }
    return table;
}

std::vector<std::string> tableProblems(const LayerTable& table) {
    std::vector<std::string> problems;
    for (const auto& [room, allowed] : table) {
        for (const std::string& below : allowed) {
            if (!table.contains(below))
                problems.push_back(room + " may include " + below + ", which is no room");
            // app may be included only by rooms under tools/.
            if (below == "app" && !room.starts_with("tools/"))
                problems.push_back(room + " may include app");
        }
    }
    // Depth-first search for a way back to a room already on the path.
    std::map<std::string, int> state; // 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& room) {
        state[room] = 1;
        path.push_back(room);
        const auto it = table.find(room);
        if (it != table.end()) {
            for (const std::string& below : it->second) {
                // A target still on the path closes a cycle. With path a, b, c and c listing a,
                // the report reads "a -> b -> c -> a"; a room listing itself gives "a -> a".
                if (state[below] == 1) {
                    std::string cycle;
                    for (auto at = std::find(path.begin(), path.end(), below); at != path.end();
                         ++at)
                        cycle += *at + " -> ";
                    problems.push_back("rooms reach each other: " + cycle + below);
                } else if (state[below] == 0) {
                    visit(below);
                }
            }
        }
        path.pop_back();
        state[room] = 2;
    };
    // Starting from every unvisited room also reaches parts of the table that no other room points
    // to.
    for (const auto& entry : table) {
        if (state[entry.first] == 0)
            visit(entry.first);
    }
    return problems;
}

std::vector<std::string> includeProblems(const fs::path& root, const LayerTable& table) {
    // Only quoted includes match; angle-bracket includes of libraries are never checked.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> problems;
    std::set<std::string> unlisted;
    std::vector<std::string> files;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
         ++it) {
        const fs::path relative = fs::relative(it->path(), root);
        if (it->is_directory() && skipped(relative)) {
            // Stops descent into a skipped folder, so nothing below it is read.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && isSource(it->path()))
            files.push_back(relative.generic_string());
    }
    // Sorting gives a stable order of reports and decides which file first reports an unlisted
    // folder.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
        const std::string room = roomOf(file);
        const bool product = isProduct(file);
        // The unlisted set reports each missing folder once, at its first file in sorted order.
        if (product && !table.contains(room) && unlisted.insert(room).second)
            problems.push_back(file + ": its folder " + room + " is not in the table");
        std::ifstream in(root / file);
        int lineNumber = 0;
        for (std::string line; std::getline(in, line);) {
            ++lineNumber;
            std::smatch match;
            if (!std::regex_search(line, match, includeLine))
                continue;
            const std::string include = match[1];
            const std::string where = file + ":" + std::to_string(lineNumber) + ": ";
            // Includes ending in .moc are files Qt's moc writes during the build, so they are not
            // checked.
            if (include.ends_with(".moc"))
                continue;
            if (include.find('/') == std::string::npos) {
                problems.push_back(where + "\"" + include + "\" does not name its folder");
                continue;
            }
            // The include is resolved from the root, so it must be a path relative to the root.
            if (!generated(include) && !fs::exists(root / include)) {
                problems.push_back(where + "\"" + include + "\" is no file of the project");
                continue;
            }
            const std::string target = roomOf(include);
            // Non-product files, includes within one room, and files whose room is not listed,
            // which were reported above, skip the layer rule.
            if (!product || target == room || !table.contains(room))
                continue;
            if (!table.at(room).contains(target))
                problems.push_back(where + room + " may not include " + include);
        }
    }
    return problems;
}

} // namespace dormivo::test
