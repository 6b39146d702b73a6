// Physics2D: Raycast and OverlapPoint, and the hit they return.
#pragma once
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace engine {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    Vector2 point;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    Transform* transform() const;
};

namespace Physics2D {
// With a zero direction: the collider under the point. Otherwise the first collider the ray enters
// within `distance` (one that contains the origin is hit at 0). Several at once: the top one.
RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity());
// The top collider under the point, or none.
Collider2D* OverlapPoint(Vector2 point);
// Every collider under the point, top first.
std::vector<Collider2D*> OverlapPointAll(Vector2 point);
}  // namespace Physics2D

// The enabled colliders of the engine, in the order they were enabled.
class Physics2DWorld : public Service {
public:
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    std::vector<Collider2D*> colliders() const;

private:
    std::vector<Ref<Collider2D>> colliders_;
};

}  // namespace engine
