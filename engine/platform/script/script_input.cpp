// ScriptInput: pointer and key events queued for the frames a script runs.
#include "engine/platform/script/script_input.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The small 1e-4 taken off before rounding up absorbs float error: 0.5 s at 1/60 s a frame may
// divide to a hair over 30 and must still give 30 frames, not 31.
int ScriptInput::FramesFor(float seconds) const {
    // In double and clamped, so that no number of seconds can overflow the frame count.
    double frames = std::ceil(static_cast<double>(seconds) / host_.step() - 1e-4);
    // One frame above the limit survives the clamp, so that a caller can tell a run that is too
    // long from one of exactly kMaxFrames.
    return static_cast<int>(std::clamp(frames, 0.0, static_cast<double>(kMaxFrames) + 1));
}

void ScriptInput::Frames(int n) {
    Engine& engine = host_.engine();
    for (int i = 0; i < n && !engine.quitRequested(); ++i) host_.RunFrame();
}

void ScriptInput::Queue(InputEvent::Kind kind, Vector2 at) {
    host_.engine().input().Queue({kind, at, 0, KeyCode::Escape});
}

void ScriptInput::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void ScriptInput::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    // Lerp may end a rounding error away from the target; Release lifts at pointer_, so it is set
    // exactly.
    pointer_ = to;
    Release();
}

void ScriptInput::Press(Vector2 screen) {
    Queue(InputEvent::Kind::PointerMove, screen);
    Queue(InputEvent::Kind::PointerDown, screen);
    pointer_ = screen;
    held_ = true;
    Frames(1);
}

void ScriptInput::MoveAlong(const std::function<Vector2(float t)>& at, float seconds) {
    // At least one step, so that a move of 0 seconds still reaches t = 1.
    const int steps = std::max(1, FramesFor(seconds));
    for (int i = 1; i <= steps; ++i) {
        pointer_ = at(static_cast<float>(i) / steps);
        Queue(InputEvent::Kind::PointerMove, pointer_);
        Frames(1);
    }
}

void ScriptInput::MoveTo(Vector2 screen, float seconds) {
    // A copy, because MoveAlong overwrites pointer_ at every step while the path still needs the
    // start.
    const Vector2 from = pointer_;
    MoveAlong([&](float t) { return Vector2::Lerp(from, screen, t); }, seconds);
}

void ScriptInput::Release() {
    Queue(InputEvent::Kind::PointerUp, pointer_);
    held_ = false;
    Frames(1);
}

void ScriptInput::Key(KeyCode key) {
    InputState& input = host_.engine().input();
    // Down and up go into separate frames, so that one frame runs with the key down.
    input.Queue({InputEvent::Kind::KeyDown, {}, 0, key});
    Frames(1);
    input.Queue({InputEvent::Kind::KeyUp, {}, 0, key});
    Frames(1);
}

}  // namespace engine
