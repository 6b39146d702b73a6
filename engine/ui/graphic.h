// Graphic: the base of the UI's drawn elements.
#pragma once
#include <vector>

#include "engine/ui/ui_behaviour.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas;
class RectTransform;

// What a graphic needs from the tree above it to draw.
struct UiDrawContext {
    float alpha = 1;        // product of the enclosing canvas groups
    int sortingOrder = 0;   // of the canvas it draws on
    bool clipped = false;   // inside a rectangle mask
    Rect clip;              // the mask's world rectangle
    RectTransform* rect = nullptr;  // the graphic's placed rectangle
    Rect localRect;                 // and its rect()
    Affine2D world;                 // its local-to-world placement
};

// Base of the drawable UI elements (Image, Text): a colour with alpha and whether it takes pointer hits.
class Graphic : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Graphic; }

    Color color = Color::white();
    bool raycastTarget = true;
    // A second colour multiplier owned by selectables (a button's tint); the authored colour stays.
    Color tintColor = Color::white();

    RectTransform* rectTransform() const;
    // The nearest enabled canvas above, or none.
    Canvas* canvas() const;
    // Colour, tint and group alpha together.
    Color FinalColor(float groupAlpha) const;

    // Whether a point in the graphic's local space hits it (anywhere in its rectangle by default).
    virtual bool HitTest(Vector2 localPoint, const Rect& rect) const { return rect.Contains(localPoint); }
    // Adds this graphic's draw commands in world units; its rectangle is already placed.
    virtual void AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const;

protected:
    // A graphic needs a rectangle: a plain transform is swapped for one, keeping its placement.
    void Awake() override;
};

}  // namespace engine
