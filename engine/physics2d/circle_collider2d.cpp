// CircleCollider2D: a circle's centre, radius and point test.
#include "engine/physics2d/circle_collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"

namespace engine {

// Tests points and rays against a circle in world space, from the transformed centre and scaled
// radius; the ray test solves a quadratic that assumes a direction of length 1.
Vector2 CircleCollider2D::worldCenter() const { return transform().TransformPoint(Vector3(offset)); }

float CircleCollider2D::worldRadius() const {
    Vector3 s = transform().lossyScale();
    return std::fabs(radius) * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
    float r = worldRadius();
    return (worldPoint - worldCenter()).sqrMagnitude() <= r * r;
}

std::optional<float> CircleCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const {
    float r = worldRadius();
    Vector2 m = origin - worldCenter();
    float c = m.sqrMagnitude() - r * r;
    if (c <= 0) return 0.0f;
    float b = Vector2::Dot(m, direction);
    // The origin is outside by now, so a ray heading away from the centre cannot enter.
    if (b > 0) return std::nullopt;
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry: an origin 3 from the centre, aimed straight at a radius of 1,
    // gives b = -3, c = 8, disc = 1 and t = 2.
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return t;
}

}  // namespace engine
