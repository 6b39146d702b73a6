// ExecuteEvents: delivery of pointer events to handlers.
#pragma once
#include "engine/ui/event_handlers.h"

namespace engine {

class Component;
class GameObject;

// Delivery of pointer events to handlers.
namespace ExecuteEvents {
// Whether the component handles the event (an event trigger only for the kinds it has entries for).
bool Handles(Component& c, PointerEventType type);
// Calls every active, enabled handler of the event on the object; false when it has none.
bool Execute(GameObject& target, PointerEventType type, PointerEventData& data);
// The object itself or the nearest ancestor that handles the event, or none.
GameObject* GetEventHandler(GameObject* start, PointerEventType type);
// Delivers to GetEventHandler(start); returns the object that took it, or none.
GameObject* ExecuteHierarchy(GameObject* start, PointerEventType type, PointerEventData& data);
}  // namespace ExecuteEvents

}  // namespace engine
