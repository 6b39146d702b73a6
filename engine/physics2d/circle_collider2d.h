// CircleCollider2D: a circle collider that stays round.
#pragma once
#include "engine/physics2d/collider2d.h"

namespace engine {

// A circle that stays round: its radius scales with the larger of the transform's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    Vector2 worldCenter() const;
    float worldRadius() const;

    bool OverlapPoint(Vector2 worldPoint) const override;
    std::optional<float> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const override;
};

}  // namespace engine
