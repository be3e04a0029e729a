#pragma once

#include "analysis/NightBuckets.h"

#include <QFont>

#include <string>
#include <vector>

namespace dormivo::test {

// A night of the given buckets, one every 30 seconds from 22:00:00, with
// the chosen range; the pillow does not act unless actions are given.
NightBuckets nightOf(const std::vector<int>& levels, const std::vector<std::string>& masks,
                     int rangeStart, int rangeEnd, const std::vector<int>& actions = {});

// The font the chart takes when no page has run.
QFont chartFont();

} // namespace dormivo::test
