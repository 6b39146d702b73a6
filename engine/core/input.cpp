// Input: the frame's pointer, touches and keys from the queued platform events.
#include "engine/core/input.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

// Press and release flags last one frame, so they are cleared here, while pointerHeld and keysHeld
// carry over until an event changes them. The queued events are then replayed in order.
void InputState::BeginFrame() {
    pointerDown = pointerUp = false;
    keysDown.fill(false);
    keysUp.fill(false);
    // Ended touches leave; the rest stand still unless an event moves them.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches) t.phase = TouchPhase::Stationary;
    // Starts from last frame's position, so the trail has a point even when no event arrives.
    pointerTrail.assign(1, pointerPosition);
    auto pressedAt = [&](Vector2 p) {
        pointerPosition = pointerDownPosition = p;
        pointerTrail.assign(1, p);
        pointerDown = pointerHeld = true;
    };
    auto movedTo = [&](Vector2 p) {
        pointerPosition = p;
        if (pointerHeld) pointerTrail.push_back(p);
    };
    // The move comes first, while pointerHeld is still true; otherwise the release point would be
    // missing from the trail.
    auto releasedAt = [&](Vector2 p) {
        movedTo(p);
        pointerUp = true;
        pointerHeld = false;
    };

    auto findTouch = [&](int finger) {
        return std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == finger; });
    };
    // At most one press or release a frame: a press, moves and a release that arrive together
    // (a slow or sleeping frame) are spread over frames, so each lands where it happened.
    std::size_t used = 0;
    // The flags are tested before each event, so the one that sets a flag is the last consumed.
    // With down, move, up queued, this frame takes the down and the next takes the move and the
    // up. Key events don't stop the loop.
    for (; used < pending_.size() && !pointerDown && !pointerUp; ++used) {
        const InputEvent& e = pending_[used];
        auto k = static_cast<std::size_t>(e.key);
        switch (e.kind) {
        case InputEvent::Kind::PointerMove: movedTo(e.position); break;
        case InputEvent::Kind::PointerDown: pressedAt(e.position); break;
        case InputEvent::Kind::PointerUp: releasedAt(e.position); break;
        case InputEvent::Kind::TouchBegin:
            touches.push_back({e.finger, e.position, TouchPhase::Began});
            // A finger that lands while others are listed doesn't press the pointer.
            if (touches.size() == 1) pressedAt(e.position);
            break;
        case InputEvent::Kind::TouchMove: {
            auto it = findTouch(e.finger);
            if (it != touches.end()) {
                it->position = e.position;
                // A touch that begins and moves within one frame still reads as Began, so its
                // start isn't lost.
                if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
                if (it == touches.begin()) movedTo(e.position);
            }
            break;
        }
        case InputEvent::Kind::TouchEnd: {
            auto it = findTouch(e.finger);
            if (it != touches.end()) {
                it->position = e.position;
                // Stays listed for this frame so readers can see the end; the next BeginFrame
                // removes it.
                it->phase = TouchPhase::Ended;
                if (it == touches.begin()) releasedAt(e.position);
            }
            break;
        }
        case InputEvent::Kind::KeyDown:
            // A repeated KeyDown for a key already held is not a new press.
            if (!keysHeld[k]) keysDown[k] = true;
            keysHeld[k] = true;
            break;
        case InputEvent::Kind::KeyUp:
            keysUp[k] = true;
            keysHeld[k] = false;
            break;
        }
    }
    // Drops just the consumed events; the rest keep their order and hasPending() stays true.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

namespace Input {
namespace {
InputState& state() { return Engine::current().input(); }
std::size_t index(KeyCode k) { return static_cast<std::size_t>(k); }
}  // namespace
bool GetMouseButtonDown(int button) { return button == 0 && state().pointerDown; }
bool GetMouseButtonUp(int button) { return button == 0 && state().pointerUp; }
bool GetMouseButton(int button) { return button == 0 && state().pointerHeld; }
Vector3 mousePosition() { return Vector3(state().pointerPosition); }
Vector2 pointerDownPosition() { return state().pointerDownPosition; }
// Refers to the live trail, which the next BeginFrame rewrites; copy it to keep it longer.
const std::vector<Vector2>& pointerTrail() { return state().pointerTrail; }
// Includes touches that ended this frame.
int touchCount() { return static_cast<int>(state().touches.size()); }
// An index out of range gives a default Touch, finger 0 in phase Began, which looks like a real
// one; check touchCount() first.
Touch GetTouch(int i) {
    auto& t = state().touches;
    return i >= 0 && i < static_cast<int>(t.size()) ? t[static_cast<std::size_t>(i)] : Touch{};
}
bool GetKeyDown(KeyCode key) { return state().keysDown[index(key)]; }
// GetKey and GetKeyUp are unaffected.
void UseKeyDown(KeyCode key) { state().keysDown[index(key)] = false; }
bool GetKeyUp(KeyCode key) { return state().keysUp[index(key)]; }
bool GetKey(KeyCode key) { return state().keysHeld[index(key)]; }
}  // namespace Input

namespace Screen {
int width() { return Engine::current().screenWidth(); }
int height() { return Engine::current().screenHeight(); }
SafeMargins safeMargins() { return Engine::current().safeMargins(); }
}  // namespace Screen

}  // namespace engine
