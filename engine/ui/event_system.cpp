// EventSystem: pointer to press, drag, drop, enter and leave events each frame.
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_service.h"
#include "engine/ui/ui_walk.h"

namespace engine {

namespace {
// Turns each frame's pointer state into UI events. Process refreshes the shared event data, takes
// the front-most raycast hit, then runs hover, press, drag and release in that order. Press picks
// the targets that ProcessDrag and Release go on using in later frames, while hovered_ remembers
// which objects still have an exit due.
bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<GameObject>& r) { return r.get() == go; });
}

// Returns the nearest ancestor both objects share, counting the objects themselves, or null for
// separate trees. If b is a child of a, the result is a.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem& EventSystem::current() { return Engine::current().service<EventSystem>(); }

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    Vector2 world = Vector2(Canvas::ScreenToWorld(screenPoint));
    const Camera* camera = UiService::MainCamera();
    std::vector<GameObject*> hits;
    for (Canvas* canvas : Canvas::DrawOrder()) {
        WalkCanvas(*canvas, camera, [&](const UiNode& node, const UiWalkState& state) {
            if (!state.blocksRaycasts || node.graphics.empty() || !node.rect) return;
            if (state.clipped && !state.clip.Contains(world)) return;
            // Undoing the node's placement lets the hit test compare against an unrotated,
            // unscaled local rectangle.
            Vector2 local = Vector2(state.world.Inverse().Apply(Vector3(world)));
            for (Graphic* g : node.graphics)
                if (g->raycastTarget && g->HitTest(local, state.rect)) {
                    // The return ends the visit to this node only, so an object with several hit
                    // graphics is listed once.
                    hits.push_back(&node.object);
                    return;
                }
        });
    }
    // Hits were gathered in draw order, so the reversal puts the last drawn first, where Process
    // looks for it.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::Process() {
    if (!enabled) return;
    InputState& in = Engine::current().input();
    Vector2 pos = in.pointerPosition;
    bool touching = !in.touches.empty();
    // Touch mode outlasts the last finger: only a pointer press or movement without touches ends
    // it, so a lifted finger is not taken for a hovering mouse.
    if (touching)
        touchMode_ = true;
    else if (in.pointerDown || (hasLast_ && pos != lastPosition_))
        touchMode_ = false;

    // The first frame has no earlier position, so its delta is zero instead of a jump from the
    // origin.
    data_.delta = hasLast_ ? pos - lastPosition_ : Vector2{};
    data_.position = pos;
    data_.worldPosition = Canvas::ScreenToWorld(pos);
    lastPosition_ = pos;
    hasLast_ = true;

    // With no finger down and nothing pressed there is nothing to hit.
    bool idleTouch = touchMode_ && !touching && !pressed_;
    std::vector<GameObject*> hits = idleTouch ? std::vector<GameObject*>{} : RaycastAll(pos);
    GameObject* hit = hits.empty() ? nullptr : hits.front();
    data_.pointerCurrentRaycast = hit;
    overUi_ = hit != nullptr;

    // A finger that is not touching hovers over nothing; its exits follow its release.
    bool hovering = !touchMode_ || (touching && in.pointerHeld);
    if (hovering || !in.pointerUp) HandleEnterExit(hovering ? hit : nullptr);
    if (in.pointerDown) Press(hit);
    // Runs ahead of Release so that movement in the release frame still reaches the dragged object
    // before its drop and end-drag.
    ProcessDrag();
    if (in.pointerUp) Release(hit);
    if (!hovering && in.pointerUp) HandleEnterExit(nullptr);
}

void EventSystem::Press(GameObject* hit) {
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.used = false;
    data_.delta = {};
    data_.pressPosition = data_.position;
    data_.rawPointerPress = hit;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(hit, PointerEventType::PointerDown, data_);
    // When nothing takes the down event, the nearest click handler becomes the pressed object, so
    // a component that handles only clicks can still match in Release.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler(hit, PointerEventType::PointerClick);
    data_.pointerPress = pressed;
    // The press handler may have destroyed or moved things: look up the drag target afresh.
    GameObject* drag = data_.rawPointerPress ? ExecuteEvents::GetEventHandler(data_.rawPointerPress.get(), PointerEventType::Drag)
                                             : nullptr;
    data_.pointerDrag = drag;
    if (drag) ExecuteEvents::Execute(*drag, PointerEventType::InitializePotentialDrag, data_);
    pressed_ = true;
}

void EventSystem::ProcessDrag() {
    if (!pressed_ || !data_.pointerDrag) return;
    if (!data_.dragging) {
        Vector2 moved = data_.position - data_.pressPosition;
        // Comparing squares avoids a root. With a threshold of 10, a move of (6, 8) gives 36 + 64
        // = 100, which is not below 100, so the drag begins.
        if (moved.sqrMagnitude() < pixelDragThreshold * pixelDragThreshold) return;
        data_.dragging = true;
        ExecuteEvents::Execute(*data_.pointerDrag, PointerEventType::BeginDrag, data_);
        // The begin-drag handler may have destroyed the dragged object.
        if (!data_.pointerDrag) return;
    }
    // Once a drag has begun, the pressed object (when it is not the dragged one) lets go.
    if (data_.pointerPress && data_.pointerPress.get() != data_.pointerDrag.get()) {
        GameObject& pressed = *data_.pointerPress;
        // The press is cleared before the up event goes out, so Release sends neither a second up
        // nor a click. An object that is both pressed and dragged skips this and can still be
        // clicked.
        data_.eligibleForClick = false;
        data_.pointerPress = nullptr;
        data_.rawPointerPress = nullptr;
        ExecuteEvents::Execute(pressed, PointerEventType::PointerUp, data_);
    }
    if (data_.pointerDrag && data_.delta != Vector2{}) ExecuteEvents::Execute(*data_.pointerDrag, PointerEventType::Drag, data_);
}

void EventSystem::Release(GameObject* hit) {
    if (!pressed_) return;
    pressed_ = false;
    if (data_.pointerPress) ExecuteEvents::Execute(*data_.pointerPress, PointerEventType::PointerUp, data_);
    // Looked up after the up event, so a click handler that was disabled by it no longer counts.
    GameObject* clickTarget = ExecuteEvents::GetEventHandler(hit, PointerEventType::PointerClick);
    // A drop is tried only when no click is sent, whereas end-drag below follows in either case.
    if (data_.pointerPress && data_.pointerPress.get() == clickTarget && data_.eligibleForClick)
        ExecuteEvents::Execute(*clickTarget, PointerEventType::PointerClick, data_);
    else if (data_.pointerDrag && data_.dragging)
        ExecuteEvents::ExecuteHierarchy(hit, PointerEventType::Drop, data_);
    if (data_.pointerDrag && data_.dragging) ExecuteEvents::Execute(*data_.pointerDrag, PointerEventType::EndDrag, data_);
    data_.eligibleForClick = false;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.rawPointerPress = nullptr;
    data_.pointerDrag = nullptr;
}

// Sends exits from the old object upwards and enters from the new one upwards, both stopping short
// of their shared ancestor. Moving from A/B/C to A/B/D exits C and enters D, while A and B hear
// nothing.
void EventSystem::HandleEnterExit(GameObject* target) {
    // Forget hovered objects that died.
    std::erase_if(hovered_, [](const Ref<GameObject>& r) { return !r; });
    GameObject* current = data_.pointerEnter.get();
    // Also taken when the last entered object has died: its surviving ancestors get an exit, then
    // the target's whole chain is entered afresh.
    if (!target || !current) {
        // The loop runs over a copy, with hovered_ already empty, so handlers cannot disturb the
        // iteration.
        auto leaving = hovered_;
        hovered_.clear();
        for (auto& h : leaving)
            if (h) ExecuteEvents::Execute(*h, PointerEventType::PointerExit, data_);
        data_.pointerEnter = nullptr;
        if (!target) return;
        current = nullptr;
    }
    if (current == target) return;
    GameObject* root = current ? CommonRoot(current, target) : nullptr;
    for (GameObject* g = current; g && g != root; g = g->parent()) {
        // Shows after the call whether g still exists; without it, the step to g->parent() could
        // read a destroyed object.
        Ref<GameObject> keep(g);
        std::erase_if(hovered_, [&](const Ref<GameObject>& r) { return r.get() == g; });
        ExecuteEvents::Execute(*g, PointerEventType::PointerExit, data_);
        if (!keep) break;  // a handler destroyed its own object
    }
    data_.pointerEnter = target;
    // The chain is collected before any enter handler runs, so a handler that moves or destroys
    // objects does not derail the walk.
    std::vector<Ref<GameObject>> entering;
    for (GameObject* g = target; g && g != root; g = g->parent())
        if (!Contains(hovered_, g)) entering.emplace_back(g);
    for (auto& e : entering) {
        hovered_.push_back(e);
        if (e) ExecuteEvents::Execute(*e, PointerEventType::PointerEnter, data_);
    }
}

}  // namespace engine
