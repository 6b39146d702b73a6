// A colour button: selection and its press.
#include "tracing/pencil.h"

#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/ui/button.h"
#include "tracing/ui_events.h"

// Connects a colour button to the screen's UIEvents, which is looked up at the press, not here.
// The listener holds a reference to the pencil and does nothing once that is gone.
void Pencil::Start() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([self = engine::Ref<Pencil>(this)] {
        if (!self) return;
        if (auto* events = engine::FindObjectOfType<UIEvents>()) events->PencilClickEvent(self.get());
    });
}

void Pencil::EnableSelection() {
    // The bool stays on until DisableSelection clears it.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("RunScale", true);
}

void Pencil::DisableSelection() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("RunScale", false);
}
