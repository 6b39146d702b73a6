// Graphic: colour, raycast target and the draw walk of a UI graphic.
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Supplies what graphics share: their rectangle, nearest canvas, blended colour and a default that
// draws nothing. The cast gives null for a plain transform, which Awake uses to decide whether to
// add a RectTransform.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
    // Starts at the graphic's own object and passes over disabled canvases.
    for (GameObject* g = &gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

Color Graphic::FinalColor(float groupAlpha) const {
    Color c = color * tintColor;
    c.a *= groupAlpha;
    return c;
}

void Graphic::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Graphic::AppendDrawCommands(const UiDrawContext&, std::vector<DrawCommand>&) const {}

}  // namespace engine
