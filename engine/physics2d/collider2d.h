// Collider2D: a 2D shape on its object, following the object's transform.
#pragma once
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// A 2D shape on its object, following the object's transform (position, z rotation, scale).
// Only enabled colliders on active objects take part in ray tests.
class Collider2D : public Behaviour {
public:
    Vector2 offset;  // centre of the shape in the object's local space

    virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
    // Distance along a normalized world direction at which the ray enters the shape; 0 when it
    // starts inside; nothing when it misses within maxDistance.
    virtual std::optional<float> IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const = 0;

    // What decides which of several colliders is on top: the sorting order of a SpriteRenderer on
    // the same object (else 0), then the later created.
    int drawOrder() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
