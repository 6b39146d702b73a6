// CornerBalloon: the menu's corner balloon, which pops when pressed and floats back a moment later.
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

// On an object with a sprite: a press inside the picture pops it (the pop sound, gone in a blink)
// and it comes back, growing from nothing, after `backAfter` seconds. Presses on the UI above it
// are the UI's.
class CornerBalloon : public engine::Behaviour {
public:
    float backAfter = 1.5f;
    static constexpr float kGrowSeconds = 0.4f;

    bool popped() const { return popped_; }
    // Whether a screen point falls on the balloon's picture.
    bool Covers(engine::Vector2 screen) const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PopAndComeBack();
    bool popped_ = false;
    engine::Vector3 restScale_;
};
