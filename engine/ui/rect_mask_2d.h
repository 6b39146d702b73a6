// RectMask2D: clips drawing and hits below it to its rectangle.
#pragma once
#include "engine/ui/ui_behaviour.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below it to its own rectangle (a scroll
// view's viewport). Clipping is to the rectangle's world bounds, so it is exact when unrotated.
class RectMask2D : public UiBehaviour {
public:
    Role uiRole() const override { return Role::Mask; }
};

}  // namespace engine
