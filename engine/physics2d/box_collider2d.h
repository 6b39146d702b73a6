// BoxCollider2D: a rectangle collider on its object.
#pragma once
#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1, 1};  // local units, before the transform's scale

    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;
};

}  // namespace engine
