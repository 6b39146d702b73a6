// Button and Selectable: press, click and the tint of each state.
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

// Turns pointer events into two flags, pressed and hovered, and derives the graphic's tint from
// them and from whether interaction is allowed. The handlers refresh the tint at once; LateUpdate
// repeats it, which picks up changes to a canvas group or to the colours that raise no event here.
void Button::Awake() { RefreshTint(); }

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    RefreshTint();
}

void Button::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a press does not stick when the button is turned
    // off while held.
    pressed_ = false;
    RefreshTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Button::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

void Button::OnDisable() {
    pressed_ = hovered_ = false;
    if (targetGraphic && transition == Transition::ColorTint) targetGraphic->tintColor = Color::white();
}

void Button::RefreshTint() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    if (!targetGraphic || transition != Transition::ColorTint) return;
    Color c = colors.normalColor;
    // The order sets the priority: disabled hides pressed, and pressed hides hovered.
    if (!IsInteractable())
        c = colors.disabledColor;
    else if (pressed_)
        c = colors.pressedColor;
    else if (hovered_)
        c = colors.highlightedColor;
    // Alpha is scaled too: the default disabled alpha of 0.5 becomes 1 with a multiplier of 2.
    float k = colors.colorMultiplier;
    targetGraphic->tintColor = {c.r * k, c.g * k, c.b * k, c.a * k};
}

}  // namespace engine
