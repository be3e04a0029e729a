#pragma once

#include "analysis/NightEvents.h"

#include <vector>

namespace dormivo {

// Which kinds of a night's events a list shows.
struct EventFilter {
    bool snoring = true;
    bool pillowActions = true;
    bool linkGaps = true;

    bool shows(NightEventKind kind) const;
};

enum class EventOrder {
    Time,     // as they happened
    Duration, // the longest first, those of one length as they happened
};

// The events a list shows, in its order.
std::vector<NightEvent> listedEvents(const std::vector<NightEvent>& events,
                                     const EventFilter& filter, EventOrder order);

} // namespace dormivo
