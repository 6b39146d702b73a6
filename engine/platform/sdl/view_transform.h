// ViewTransform: world units of a draw list's view to pixels of a target.
#pragma once
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

// World units of a draw list's view to pixels of a target (origin top left, y down). The height
// fixes the scale, so pixels stay square whatever the target's shape.
class ViewTransform {
public:
    ViewTransform(const DrawList& list, int width, int height)
        : center_(list.cameraCenter),
          pixelsPerUnit_(list.orthographicSize > 0 ? height / (2 * list.orthographicSize) : 1.0f),
          halfWidth_(width * 0.5f),
          halfHeight_(height * 0.5f) {}

    Vector2 ToPixels(Vector2 world) const {
        return {halfWidth_ + (world.x - center_.x) * pixelsPerUnit_, halfHeight_ - (world.y - center_.y) * pixelsPerUnit_};
    }
    Vector2 ToWorld(Vector2 pixels) const {
        return {center_.x + (pixels.x - halfWidth_) / pixelsPerUnit_, center_.y - (pixels.y - halfHeight_) / pixelsPerUnit_};
    }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

private:
    Vector2 center_;
    float pixelsPerUnit_;
    float halfWidth_, halfHeight_;
};

}  // namespace engine::sdl
