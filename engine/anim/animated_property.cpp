// The properties an animation track can drive, and writing a value to one.
#include "engine/anim/animated_property.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// Writes one channel of the object's colour and leaves the other three alone. A Graphic is
// preferred; the SpriteRenderer is looked for only when there is none, so an object with both has
// just its Graphic changed.
bool SetColorChannel(GameObject& go, AnimatedProperty p, float v) {
    Color* c = nullptr;
    if (auto* g = go.GetComponent<Graphic>())
        c = &g->color;
    else if (auto* s = go.GetComponent<SpriteRenderer>())
        c = &s->color;
    if (!c) return false;
    switch (p) {
    case AnimatedProperty::ColorR: c->r = v; break;
    case AnimatedProperty::ColorG: c->g = v; break;
    case AnimatedProperty::ColorB: c->b = v; break;
    // Stands for ColorA, as ApplyProperty sends only the four colour properties here.
    default: c->a = v; break;
    }
    return true;
}

}  // namespace

// Returns false when the object lacks the component the property needs, and nothing is written
// then. Position, scale and rotation go to the local values of the transform, one axis at a time.
bool ApplyProperty(GameObject& go, AnimatedProperty p, float v) {
    Transform& t = go.transform();
    switch (p) {
    case AnimatedProperty::PositionX: t.localPosition.x = v; return true;
    case AnimatedProperty::PositionY: t.localPosition.y = v; return true;
    case AnimatedProperty::PositionZ: t.localPosition.z = v; return true;
    case AnimatedProperty::AnchoredX:
    case AnimatedProperty::AnchoredY:
        // Anchored positions exist only on a RectTransform; an object with a plain Transform
        // reports false.
        if (auto* rt = dynamic_cast<RectTransform*>(&t)) {
            (p == AnimatedProperty::AnchoredX ? rt->anchoredPosition.x : rt->anchoredPosition.y) = v;
            return true;
        }
        return false;
    case AnimatedProperty::ScaleX: t.localScale.x = v; return true;
    case AnimatedProperty::ScaleY: t.localScale.y = v; return true;
    case AnimatedProperty::ScaleZ: t.localScale.z = v; return true;
    case AnimatedProperty::RotationZ: t.localEulerAngles.z = v; return true;
    case AnimatedProperty::ColorR:
    case AnimatedProperty::ColorG:
    case AnimatedProperty::ColorB:
    case AnimatedProperty::ColorA: return SetColorChannel(go, p, v);
    case AnimatedProperty::CanvasGroupAlpha:
        if (auto* g = go.GetComponent<CanvasGroup>()) {
            g->alpha = v;
            return true;
        }
        return false;
    case AnimatedProperty::Active:
        // The number is read as a switch at 0.5: 0.49 means inactive, 0.5 active. SetActive is
        // called only when the state differs, so a track repeating the same value does not set it
        // again.
        if (go.activeSelf() != (v >= 0.5f)) go.SetActive(v >= 0.5f);
        return true;
    }
    return false;
}

}  // namespace engine
