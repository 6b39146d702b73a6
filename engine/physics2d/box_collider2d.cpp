// BoxCollider2D: a rectangle's corners and point test.
#include "engine/physics2d/box_collider2d.h"

#include <cmath>
#include <utility>

#include "engine/core/transform.h"

namespace engine {

namespace {
// Tests points and rays against a rotated, scaled rectangle by moving them into the object's local
// space, where the box is axis-aligned around its offset. A matrix with a determinant near zero
// cannot be inverted usefully, so both tests then report no hit.
bool Invertible(const Affine2D& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f; }
}  // namespace

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
    Affine2D m = transform().localToWorldMatrix();
    if (!Invertible(m)) return false;
    Vector2 p = Vector2(m.Inverse().Apply(Vector3(worldPoint))) - offset;
    return std::fabs(p.x) <= std::fabs(size.x) * 0.5f && std::fabs(p.y) <= std::fabs(size.y) * 0.5f;
}

std::optional<float> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance) const {
    Affine2D m = transform().localToWorldMatrix();
    if (!Invertible(m)) return std::nullopt;
    // The map is affine, so the ray parameter is the same in local space.
    Affine2D inv = m.Inverse();
    Vector2 o = Vector2(inv.Apply(Vector3(origin))) - offset;
    // Not normalized again: its changed length carries the scale, which keeps t in world units.
    Vector2 d = inv.ApplyVector(Vector3(direction));
    Vector2 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    // The part of the ray inside the box's bounds so far; starting at 0 makes an origin inside
    // return 0. With half sizes 0.5, origin (-2, 0) and direction (1, 0), x narrows it to 1.5 to
    // 2.5, y changes nothing, and 1.5 is returned.
    float tMin = 0, tMax = maxDistance;
    for (int axis = 0; axis < 2; ++axis) {
        float oa = axis == 0 ? o.x : o.y;
        float da = axis == 0 ? d.x : d.y;
        float ha = axis == 0 ? half.x : half.y;
        // Parallel to this pair of sides, the ray either runs between them all along or misses.
        if (std::fabs(da) < 1e-12f) {
            if (std::fabs(oa) > ha) return std::nullopt;
            continue;
        }
        float t1 = (-ha - oa) / da, t2 = (ha - oa) / da;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

}  // namespace engine
