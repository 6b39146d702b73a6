// HeadlessPlatform: drives the engine with a fixed time step and injected input.
#pragma once
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

// Drives the engine with a fixed time step and injected input: what tests and scripted runs use.
// Positions are screen pixels with the origin at the bottom left.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(Engine& engine, float stepSeconds = 1.0f / 60.0f) : engine_(engine), step_(stepSeconds) {}

    float step() const { return step_; }
    void SetStep(float seconds) { step_ = seconds; }

    void Frames(int n = 1);
    // Runs whole frames until at least `seconds` of real time have passed.
    void Seconds(float seconds);

    void PointerMove(Vector2 p) { Queue(InputEvent::Kind::PointerMove, p); }
    void PointerDown(Vector2 p) { Queue(InputEvent::Kind::PointerDown, p); }
    void PointerUp(Vector2 p) { Queue(InputEvent::Kind::PointerUp, p); }
    // Press in one frame, release in the next.
    void Tap(Vector2 p);
    // Press at `from`, move in even steps to `to` over `seconds`, release there.
    void Drag(Vector2 from, Vector2 to, float seconds);
    void TouchBegin(int finger, Vector2 p) { Queue(InputEvent::Kind::TouchBegin, p, finger); }
    void TouchMove(int finger, Vector2 p) { Queue(InputEvent::Kind::TouchMove, p, finger); }
    void TouchEnd(int finger, Vector2 p) { Queue(InputEvent::Kind::TouchEnd, p, finger); }
    // Key down in one frame, up in the next.
    void Key(KeyCode key);

private:
    void Queue(InputEvent::Kind kind, Vector2 p, int finger = 0) {
        InputEvent e{kind, p, finger, KeyCode::Escape};
        engine_.input().Queue(e);
    }
    Engine& engine_;
    float step_;
};

}  // namespace engine
