// The dialog's "On" / "Off" triggers and the overlay's "Running".
#include "matching/confirm_dialog2.h"

#include "engine/core/game_object.h"

// Opens and closes the dialog by setting one animation trigger and clearing its opposite, while
// visible records the last request. Start looks up animators the scene left unset; one that is
// still missing is skipped.
void ConfirmDialog2::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!whiteAreaAnimator)
        if (auto* white = engine::GameObject::Find(kWhiteAreaName)) whiteAreaAnimator = white->GetComponent<engine::Animator>();
}

void ConfirmDialog2::Show() {
    visible = true;
    if (whiteAreaAnimator) whiteAreaAnimator->SetTrigger("Running");
    if (animator) {
        // A trigger stays set until a transition consumes it, so a leftover "Off" could close the
        // dialog right after it opens.
        animator->ResetTrigger("Off");
        animator->SetTrigger("On");
    }
}

void ConfirmDialog2::Hide() {
    visible = false;
    if (whiteAreaAnimator) whiteAreaAnimator->ResetTrigger("Running");
    if (animator) {
        animator->ResetTrigger("On");
        animator->SetTrigger("Off");
    }
}
