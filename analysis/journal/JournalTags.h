#pragma once

#include "analysis/StatisticsTable.h"

#include <string>
#include <vector>

namespace dormivo {

class NightJournal;
class StringTable;

// The journal's tags of a recording's nights (their labels in file order),
// as the statistics compare nights by them: each night's tags, and the tags
// in use, the built-in ones in their order before the sleeper's own, named
// in the language of `strings`.
NightTags journalNightTags(const NightJournal& journal, const std::vector<std::string>& labels,
                           const StringTable& strings);

} // namespace dormivo
