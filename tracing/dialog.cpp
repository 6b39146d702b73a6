// Dialog: showing and hiding through its animators.
#include "tracing/dialog.h"

#include "engine/core/game_object.h"

// Shows and hides a dialog by setting parameters on two animators, its own and the one of the
// object named "WhiteArea"; an animator that was not found is skipped.
Dialog::Dialog() {
    Expose("Show", [this] { Show(); });
    Expose("Hide", [this] { Hide(); });
}

void Dialog::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!whiteAreaAnimator)
        if (auto* area = engine::GameObject::Find("WhiteArea")) whiteAreaAnimator = area->GetComponent<engine::Animator>();
}

void Dialog::Show() {
    visible = true;
    if (whiteAreaAnimator) whiteAreaAnimator->SetTrigger("Running");
    if (animator) {
        // The opposite parameter is cleared first, so a leftover "Off" does not compete with "On".
        animator->SetBool("Off", false);
        animator->SetTrigger("On");
    }
}

void Dialog::Hide() {
    visible = false;
    if (whiteAreaAnimator) whiteAreaAnimator->SetBool("Running", false);
    if (animator) {
        animator->SetBool("On", false);
        animator->SetTrigger("Off");
    }
}
