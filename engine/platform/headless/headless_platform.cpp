// HeadlessPlatform: frames with a fixed step, taps, drags and keys.
#include "engine/platform/headless/headless_platform.h"

#include <cmath>

namespace engine {

// Drives the engine by queuing input and running whole frames, so that a press and its release
// fall in separate frames; the other methods advance only through Frames, which stops early once
// the engine is asked to quit.
void HeadlessPlatform::Frames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame(step_);
}

void HeadlessPlatform::Seconds(float seconds) {
    // The small subtraction absorbs rounding: 0.5 seconds at 1/60 gives 30 frames even if the
    // quotient lands just above 30.
    int n = static_cast<int>(std::ceil(seconds / step_ - 1e-4));
    Frames(n);
}

void HeadlessPlatform::Tap(Vector2 p) {
    PointerMove(p);
    PointerDown(p);
    Frames(1);
    PointerUp(p);
    Frames(1);
}

void HeadlessPlatform::Drag(Vector2 from, Vector2 to, float seconds) {
    int steps = std::max(1, static_cast<int>(std::ceil(seconds / step_ - 1e-4)));
    PointerMove(from);
    PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
        PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / steps));
        Frames(1);
    }
    PointerUp(to);
    Frames(1);
}

void HeadlessPlatform::Key(KeyCode key) {
    engine_.input().Queue({InputEvent::Kind::KeyDown, {}, 0, key});
    Frames(1);
    engine_.input().Queue({InputEvent::Kind::KeyUp, {}, 0, key});
    Frames(1);
}

}  // namespace engine
