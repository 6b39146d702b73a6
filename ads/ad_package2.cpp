// AdPackage2: which scene events a network package answers.
#include "ads/ad_package2.h"

#include <algorithm>

void AdPackage2::BuildAdEvents() {
    // A list of the right length is kept as configured, even with an event twice: filling in the
    // missing event would make it too long, and the next rebuild would then wipe every flag.
    if (!NeedsToResetAdEventsList(AdEvent::kEventCount, adEvents)) return;
    adEvents = std::vector<AdEvent>{};
    for (int i = 0; i < AdEvent::kEventCount; ++i) {
        auto evt = static_cast<AdEvent::Event>(i);
        if (InAdEventsList(adEvents, evt)) continue;
        AdEvent fresh;
        fresh.evt = evt;
        adEvents->push_back(fresh);
    }
}

bool AdPackage2::NeedsToResetAdEventsList(int eventsEnumCount, const std::optional<std::vector<AdEvent>>& adEvents) {
    std::size_t size = adEvents ? adEvents->size() : 0;
    return static_cast<std::size_t>(eventsEnumCount) != size;
}

bool AdPackage2::InAdEventsList(const std::optional<std::vector<AdEvent>>& adEvents, AdEvent::Event evt) {
    if (!adEvents) return false;
    return std::any_of(adEvents->begin(), adEvents->end(), [evt](const AdEvent& e) { return e.evt == evt; });
}
