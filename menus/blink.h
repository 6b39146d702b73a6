// Blink: returns a blinking feedback animation to rest.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Returns a blinking feedback animation to rest; its clip calls resetBlink by name.
class Blink : public engine::Behaviour {
public:
    Blink();
    engine::Ref<engine::Animator> BlinkAnim;
    void resetBlink();
};
