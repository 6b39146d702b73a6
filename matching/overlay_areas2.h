// Full-screen overlays that show and hide through one animation state machine shared by all
// instances of their kind: the white area behind dialogs and the win area.
#pragma once
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

template <typename Kind>
class OverlayArea2 : public engine::Behaviour {
public:
    // The kind's state machine in this run; null until an overlay of the kind was made.
    static engine::Ref<engine::Animator>& SharedAnimator() {
        return engine::service<Slot>().animator;
    }
    static void Show() {
        if (auto& a = SharedAnimator()) a->SetTrigger("Running");
    }
    static void Hide() {
        if (auto& a = SharedAnimator()) a->ResetTrigger("Running");
    }

protected:
    void Awake() override {
        if (!SharedAnimator()) SharedAnimator() = GetComponent<engine::Animator>();
    }
    void OnEnable() override { Hide(); }

private:
    struct Slot : engine::Service {
        engine::Ref<engine::Animator> animator;
    };
};

class WhiteArea2 : public OverlayArea2<WhiteArea2> {
public:
    static engine::Ref<engine::Animator>& WhiteAreaAnimator() { return SharedAnimator(); }
};

class WinArea2 : public OverlayArea2<WinArea2> {
public:
    static engine::Ref<engine::Animator>& WinAreaAnimator() { return SharedAnimator(); }
};
