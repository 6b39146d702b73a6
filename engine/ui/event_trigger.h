// EventTrigger: binds callbacks to the pointer events of its object.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine {

using EventTriggerType = PointerEventType;

// Binds callbacks to the pointer events of its object, one list per kind of event. It takes only
// the kinds it has entries for, so the others still reach the handlers above it (a scroll view
// still drags when a child only listens for presses).
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        Event<PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry list for a kind of event, made when missing.
    Event<PointerEventData&>& On(EventTriggerType type);
    Event<PointerEventData&>::Id AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn);
    bool Has(EventTriggerType type) const;

    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }

private:
    void Fire(EventTriggerType type, PointerEventData& e);
};

}  // namespace engine
