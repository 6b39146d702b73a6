// ClipTriangles: cuts a triangle list to a rectangle.
#pragma once
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/rect.h"

namespace engine {

// Cuts a triangle list (three vertices a triangle) to a rectangle, interpolating uv and colour.
std::vector<DrawVertex> ClipTriangles(const std::vector<DrawVertex>& triangles, const Rect& clip);

// The overlap of two rectangles (zero size when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
