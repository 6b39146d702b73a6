// Rect: an axis-aligned rectangle.
#pragma once
#include "engine/core/math.h"

namespace engine {

// An axis-aligned rectangle: x, y is its lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
