// ScriptInput: the pointer and keys a script drives, one fixed frame at a time.
#pragma once
#include <functional>

#include "engine/core/input.h"
#include "engine/core/math.h"
#include "engine/platform/script/script_host.h"

namespace engine {

// The pointer and keys of a script. Positions are screen pixels, origin bottom left; every
// action runs whole frames and stops early when the app quits.
class ScriptInput {
public:
    // Longest run of frames one command may ask for (an hour at 60 fps), so a typo cannot hang a run.
    static constexpr int kMaxFrames = 60 * 60 * 60;

    explicit ScriptInput(ScriptHost& host) : host_(host) {}

    ScriptHost& host() { return host_; }
    Engine& engine() { return host_.engine(); }
    // Whole frames that cover the seconds, from 0 to one more than kMaxFrames.
    int FramesFor(float seconds) const;
    void Frames(int n);

    // Press and release at one place.
    void Tap(Vector2 screen);
    // Press at `from`, move to `to` a step a frame, release there.
    void Drag(Vector2 from, Vector2 to, float seconds);
    void Press(Vector2 screen);
    // Moves the pointer, held or not, a step a frame along `at` from 0 (where it is) to 1.
    void MoveAlong(const std::function<Vector2(float t)>& at, float seconds);
    void MoveTo(Vector2 screen, float seconds);
    void Release();
    void Key(KeyCode key);

    bool held() const { return held_; }
    Vector2 pointer() const { return pointer_; }

private:
    void Queue(InputEvent::Kind kind, Vector2 at);

    ScriptHost& host_;
    Vector2 pointer_;  // where the last action left the pointer
    bool held_ = false;
};

}  // namespace engine
