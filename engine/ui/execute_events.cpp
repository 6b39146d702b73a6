// ExecuteEvents: delivery of a pointer event up the tree to its handlers.
#include "engine/ui/execute_events.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_trigger.h"

namespace engine {

namespace {

// Finds the object that should take a pointer event and calls its handlers. A component qualifies
// by deriving from the event's interface, being active and enabled if it is a Behaviour, and, for
// an EventTrigger, having an entry of that kind. The upward search and the delivery share this
// test, so they agree on what counts as a handler.
template <typename Handler, typename Call>
bool Deliver(Component& c, Call call) {
    auto* h = dynamic_cast<Handler*>(&c);
    if (!h) return false;
    call(*h);
    return true;
}

// Each cast yields null, hence false, when the component lacks the interface. A new event kind
// needs a case here and in Call.
bool HasInterface(Component& c, PointerEventType type) {
    switch (type) {
    case PointerEventType::PointerEnter: return dynamic_cast<IPointerEnterHandler*>(&c);
    case PointerEventType::PointerExit: return dynamic_cast<IPointerExitHandler*>(&c);
    case PointerEventType::PointerDown: return dynamic_cast<IPointerDownHandler*>(&c);
    case PointerEventType::PointerUp: return dynamic_cast<IPointerUpHandler*>(&c);
    case PointerEventType::PointerClick: return dynamic_cast<IPointerClickHandler*>(&c);
    case PointerEventType::InitializePotentialDrag: return dynamic_cast<IInitializePotentialDragHandler*>(&c);
    case PointerEventType::BeginDrag: return dynamic_cast<IBeginDragHandler*>(&c);
    case PointerEventType::Drag: return dynamic_cast<IDragHandler*>(&c);
    case PointerEventType::EndDrag: return dynamic_cast<IEndDragHandler*>(&c);
    case PointerEventType::Drop: return dynamic_cast<IDropHandler*>(&c);
    }
    return false;
}

// Must stay in step with HasInterface: a kind listed there but not here would count as handled,
// stop the upward search and call nothing.
void Call(Component& c, PointerEventType type, PointerEventData& d) {
    switch (type) {
    case PointerEventType::PointerEnter: Deliver<IPointerEnterHandler>(c, [&](auto& h) { h.OnPointerEnter(d); }); break;
    case PointerEventType::PointerExit: Deliver<IPointerExitHandler>(c, [&](auto& h) { h.OnPointerExit(d); }); break;
    case PointerEventType::PointerDown: Deliver<IPointerDownHandler>(c, [&](auto& h) { h.OnPointerDown(d); }); break;
    case PointerEventType::PointerUp: Deliver<IPointerUpHandler>(c, [&](auto& h) { h.OnPointerUp(d); }); break;
    case PointerEventType::PointerClick: Deliver<IPointerClickHandler>(c, [&](auto& h) { h.OnPointerClick(d); }); break;
    case PointerEventType::InitializePotentialDrag:
        Deliver<IInitializePotentialDragHandler>(c, [&](auto& h) { h.OnInitializePotentialDrag(d); });
        break;
    case PointerEventType::BeginDrag: Deliver<IBeginDragHandler>(c, [&](auto& h) { h.OnBeginDrag(d); }); break;
    case PointerEventType::Drag: Deliver<IDragHandler>(c, [&](auto& h) { h.OnDrag(d); }); break;
    case PointerEventType::EndDrag: Deliver<IEndDragHandler>(c, [&](auto& h) { h.OnEndDrag(d); }); break;
    case PointerEventType::Drop: Deliver<IDropHandler>(c, [&](auto& h) { h.OnDrop(d); }); break;
    }
}

}  // namespace

bool ExecuteEvents::Handles(Component& c, PointerEventType type) {
    if (!HasInterface(c, type)) return false;
    // Components that are not Behaviours skip this check and count as enabled.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->isActiveAndEnabled()) return false;
    // An EventTrigger derives from all the handler interfaces, so without this test it would take
    // every event and hide the handlers above it.
    if (auto* t = dynamic_cast<EventTrigger*>(&c)) return t->Has(type);
    return true;
}

bool ExecuteEvents::Execute(GameObject& target, PointerEventType type, PointerEventData& data) {
    // Handlers may add, remove or destroy components: work from a snapshot of weak handles.
    std::vector<Ref<Component>> handlers;
    for (auto& c : target.components())
        if (Handles(*c, type)) handlers.emplace_back(c.get());
    // Each handler is tested again just before its call, since an earlier one may have destroyed
    // it, disabled it or removed its trigger entries.
    for (auto& h : handlers)
        if (h && !h->destroyPending() && Handles(*h, type)) Call(*h, type, data);
    // Reports whether handlers were found at the start, even if none was left to call when its
    // turn came.
    return !handlers.empty();
}

// A null start returns null, so callers can pass a raycast result that hit nothing.
GameObject* ExecuteEvents::GetEventHandler(GameObject* start, PointerEventType type) {
    for (GameObject* go = start; go; go = go->parent())
        for (auto& c : go->components())
            if (Handles(*c, type)) return go;
    return nullptr;
}

// Only the nearest handling object receives the event; it does not travel on to further ancestors.
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& data) {
    GameObject* target = GetEventHandler(start, type);
    if (target) Execute(*target, type, data);
    return target;
}

}  // namespace engine
