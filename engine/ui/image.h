// Image: a picture in a rectangle, whole or partly filled.
#pragma once
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

// A picture in a rectangle, whole or partly filled.
class Image : public Graphic {
public:
    // Sliced: the corners keep their shape, the edges stretch along their length, the middle both ways.
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Origins for Horizontal: left, right; for Vertical: bottom, top; for Radial360: bottom, right, top, left.
    enum Origin { OriginBottom = 0, OriginRight = 1, OriginTop = 2, OriginLeft = 3 };
    enum { OriginHorizontalLeft = 0, OriginHorizontalRight = 1, OriginVerticalBottom = 0, OriginVerticalTop = 1 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Keeps the picture's shape and fills the whole rectangle, cutting off what overflows on the
    // pivot's sides (a background on a screen of another shape). preserveAspect wins over it.
    bool cropToFill = false;
    // For Sliced: the width of each border of the picture in its own pixels, and how many canvas
    // units a border pixel is drawn at (less in a rectangle too small for both borders).
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
    };
    Border sliceBorder;
    float sliceScale = 1;

    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float value);

    // Sizes the rectangle to the sprite's pixels (one canvas unit a pixel at 100 pixels per unit).
    void SetNativeSize();

    // Triangles in the rectangle's local space: positions relative to the pivot, uv of the sprite.
    std::vector<DrawVertex> LocalTriangles(const Rect& rect) const;

    void AppendDrawCommands(const UiDrawContext& context, std::vector<DrawCommand>& out) const override;

private:
    float fillAmount_ = 1;
};

}  // namespace engine
