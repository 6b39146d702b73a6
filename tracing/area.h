// The backdrop behind the completion dialog.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The animated backdrop behind the completion dialog: trigger "Running" shows it, bool "Running"
// false hides it.
class Area : public engine::Behaviour {
public:
    // The live backdrop's animator in this engine, or null.
    static engine::Ref<engine::Animator>& AreaAnimator();

    static void Show();
    static void Hide();

protected:
    void Awake() override;
    void OnEnable() override { Hide(); }
};
