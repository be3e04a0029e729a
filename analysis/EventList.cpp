/*
 * Filters a night's events by kind into a new list and, on request, orders that list longest
 * first.
 */
#include "analysis/EventList.h"

#include <algorithm>

namespace dormivo {

bool EventFilter::shows(NightEventKind kind) const {
    switch (kind) {
    case NightEventKind::Snoring:
        return snoring;
    case NightEventKind::PillowAction:
        return pillowActions;
    case NightEventKind::LinkGap:
        return linkGaps;
    }
    // Any value outside the three kinds is hidden.
    return false;
}

std::vector<NightEvent> listedEvents(const std::vector<NightEvent>& events,
                                     const EventFilter& filter, EventOrder order) {
    std::vector<NightEvent> listed;
    std::copy_if(events.begin(), events.end(), std::back_inserter(listed),
                 [&](const NightEvent& event) { return filter.shows(event.kind); });
    // The events come in time order, which keeps events of one length so.
    if (order == EventOrder::Duration)
        std::stable_sort(listed.begin(), listed.end(),
                         [](const NightEvent& a, const NightEvent& b) {
                             // The comparison is strict, so events of equal length are equivalent
                             // and stable_sort keeps them in place.
                             return a.durationSeconds > b.durationSeconds;
                         });
    return listed;
}

} // namespace dormivo
