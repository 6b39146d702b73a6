// Button: a selectable that calls its listeners on click.
#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

// The tint a selectable gives its target graphic in each state.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// A pressable UI element: clicks call onClick while it (and every canvas group above it) is
// interactable. Its target graphic (by default the graphic on its object) is tinted by state.
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable = true;
    Event<> onClick;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    // Interactable itself and under groups that allow interaction.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    // Applies the tint of the present state now (it is also kept up to date every frame).
    void RefreshTint();

protected:
    void Awake() override;
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    void LateUpdate() override { RefreshTint(); }

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace engine
