// EventTrigger: calling the entries of the event kind that happened.
#include "engine/ui/event_trigger.h"

namespace engine {

Event<PointerEventData&>& EventTrigger::On(EventTriggerType type) {
    for (auto& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}

Event<PointerEventData&>::Id EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
    return On(type).AddListener(std::move(fn));
}

bool EventTrigger::Has(EventTriggerType type) const {
    for (auto& e : triggers)
        if (e.eventID == type) return true;
    return false;
}

void EventTrigger::Fire(EventTriggerType type, PointerEventData& e) {
    // Copies, so a callback that adds entries does not pull the list from under the loop.
    std::vector<Event<PointerEventData&>> matching;
    for (auto& t : triggers)
        if (t.eventID == type) matching.push_back(t.callback);
    for (auto& cb : matching) cb.Invoke(e);
}

}  // namespace engine
