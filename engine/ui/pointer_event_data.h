// PointerEventData: the primary pointer as the UI sees it during one event.
#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

// The primary pointer as the UI sees it while one event is delivered. Positions are screen pixels
// (origin bottom left); worldPosition is the same point in world units.
struct PointerEventData {
    Vector2 position;
    Vector2 delta;          // since the previous frame
    Vector2 pressPosition;  // where the current press began
    Vector3 worldPosition;
    Ref<GameObject> pointerEnter;    // the object under the pointer that took the enter
    Ref<GameObject> pointerPress;    // the object that took the press
    Ref<GameObject> rawPointerPress; // the front-most object under the press
    Ref<GameObject> pointerDrag;     // the object that takes drag events
    Ref<GameObject> pointerCurrentRaycast;  // the front-most object under the pointer now
    bool dragging = false;
    bool eligibleForClick = false;
    bool used = false;
};

}  // namespace engine
