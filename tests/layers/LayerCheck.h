#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace dormivo::test {

// The rooms of the source tree and the rooms each may include, as layers.txt
// writes them.
using LayerTable = std::map<std::string, std::set<std::string>>;

// Reads "room: rooms it may include" lines; "#" starts a comment. Problems
// with the file itself go to `problems`.
LayerTable readLayerTable(const std::filesystem::path& file, std::vector<std::string>& problems);

// What the table allows that cannot hold: two rooms that may include each
// other, or a chain of rooms that leads back to its start, and a room below
// app/ that may include app/.
std::vector<std::string> tableProblems(const LayerTable& table);

// Reads every C++ file under `root` (its build folders left out) and returns
// each include that breaks the house rules: a project header included
// without its folder, or named by a path that does not exist; and for a
// product file (not under tests/ or bench/) an include of a room the table
// does not allow its own room, or a file in a room the table does not list.
std::vector<std::string> includeProblems(const std::filesystem::path& root,
                                         const LayerTable& table);

} // namespace dormivo::test
