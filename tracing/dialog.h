// Dialog: show and hide of an animated dialog over a dimming layer (the tracing screen's reset question).
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// Show and hide of an animated dialog over a dimming layer.
class Dialog : public engine::Behaviour {
public:
    Dialog();
    engine::Ref<engine::Animator> animator;
    bool visible = false;
    engine::Ref<engine::Animator> whiteAreaAnimator;

    void Show();
    void Hide();

protected:
    void Start() override;
};
