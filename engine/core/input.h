// Input: what the platform reported between frames, read by the app.
#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class KeyCode { Escape, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, Count };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;  // screen pixels, origin bottom-left
    TouchPhase phase = TouchPhase::Began;
};

// What the platform reports between frames; turned into the frame's input state at the start of a frame.
struct InputEvent {
    enum class Kind { PointerMove, PointerDown, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp };
    Kind kind;
    Vector2 position;  // screen pixels, origin bottom-left
    int finger = 0;
    KeyCode key = KeyCode::Escape;
};

// The input of the current frame. Touches also drive the primary pointer.
class InputState {
public:
    void Queue(const InputEvent& e) { pending_.push_back(e); }
    // Input queued for the next frame.
    bool hasPending() const { return !pending_.empty(); }
    void BeginFrame();

    bool pointerDown = false;  // pressed this frame
    bool pointerUp = false;    // released this frame
    bool pointerHeld = false;
    Vector2 pointerPosition;
    // Where the primary pointer went down this frame (the last press, when there were two).
    Vector2 pointerDownPosition;
    // The primary pointer's way through this frame, in the order it was reported: where it was
    // when the frame began, or where it went down when that was this frame, then each place it
    // moved to while held, up to where it was let go. Never empty; ends at pointerPosition unless
    // it moved after it was let go.
    std::vector<Vector2> pointerTrail;
    std::vector<Touch> touches;
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keysDown{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keysUp{};
    std::array<bool, static_cast<std::size_t>(KeyCode::Count)> keysHeld{};

private:
    std::vector<InputEvent> pending_;
};

namespace Input {
// Button 0 is the primary pointer (the left mouse button or the first touch).
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
bool GetMouseButton(int button);
Vector3 mousePosition();
// See InputState::pointerDownPosition and pointerTrail.
Vector2 pointerDownPosition();
const std::vector<Vector2>& pointerTrail();
int touchCount();
Touch GetTouch(int index);
bool GetKeyDown(KeyCode key);
// Takes this frame's press of the key: GetKeyDown answers false for the rest of the frame, so the
// one who answered it is the only one.
void UseKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);
bool GetKey(KeyCode key);
}  // namespace Input

// The screen's edges that controls keep clear of (a notch, rounded corners, a home bar), in pixels.
struct SafeMargins {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const SafeMargins&) const = default;
};

namespace Screen {
int width();
int height();
SafeMargins safeMargins();
}  // namespace Screen

}  // namespace engine
