#pragma once
#include "engine/core/component.h"

namespace engine {

// Clips the drawing and the pointer hits of everything below it to its own rectangle (a scroll
// view's viewport). Clipping is to the rectangle's world bounds, so it is exact when unrotated.
class RectMask2D : public Behaviour {};

}  // namespace engine
