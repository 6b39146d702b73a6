// A yes/no dialog over a white overlay, shown and hidden through their animation triggers.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ConfirmDialog2 : public engine::Behaviour {
public:
    static constexpr const char* kWhiteAreaName = "WhiteArea";

    engine::Ref<engine::Animator> animator;
    bool visible = false;
    engine::Ref<engine::Animator> whiteAreaAnimator;

    void Show();
    void Hide();

protected:
    void Start() override;
};
