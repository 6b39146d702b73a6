// EventSystem: turns the primary pointer into UI events once a frame, before Update.
#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class GameObject;

// Turns the primary pointer (mouse or first touch) into UI events once a frame, before Update:
// enter and exit as it moves (also while pressed), down and up (up to the object that took the
// press, wherever it is released), click when released over the same object, and begin-drag /
// drag / end-drag / drop once it has moved past pixelDragThreshold while pressed.
class EventSystem : public Service {
public:
    static EventSystem& current();

    bool enabled = true;
    float pixelDragThreshold = 10;  // screen pixels

    // Every UI object hit at a screen point, front-most first: active, enabled graphics with
    // raycastTarget, under canvas groups that all block raycasts, inside their masks.
    std::vector<GameObject*> RaycastAll(Vector2 screenPoint) const;
    // Whether the pointer was over a UI object at the last processed frame.
    bool IsPointerOverGameObject() const { return overUi_; }
    const PointerEventData& pointer() const { return data_; }

    // One frame of pointer input (called by the engine).
    void Process();

private:
    void Press(GameObject* hit);
    void ProcessDrag();
    void Release(GameObject* hit);
    void HandleEnterExit(GameObject* target);

    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;
    Vector2 lastPosition_;
    bool hasLast_ = false;
    bool pressed_ = false;
    bool touchMode_ = false;
    bool overUi_ = false;
};

}  // namespace engine
