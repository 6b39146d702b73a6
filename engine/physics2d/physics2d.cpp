// Physics2D: ray tests and point tests over the enabled colliders.
#include "engine/physics2d/physics2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics2d/collider2d.h"

namespace engine {

// Answers point and ray queries by testing the colliders registered in Physics2DWorld, which they
// join and leave as they are enabled and disabled. Each query takes a fresh list that skips empty
// references and inactive colliders. Where several qualify equally, draw order and then the higher
// instance ID decide.
Transform* RaycastHit2D::transform() const { return collider ? &collider->transform() : nullptr; }

void Physics2DWorld::Add(Collider2D& c) {
    // Removing first keeps a collider from being listed twice; adding it again moves it to the
    // end.
    Remove(c);
    colliders_.emplace_back(c);
}

void Physics2DWorld::Remove(Collider2D& c) {
    // References that have become empty are dropped on the same pass.
    std::erase_if(colliders_, [&](const Ref<Collider2D>& r) { return !r || r.get() == &c; });
}

std::vector<Collider2D*> Physics2DWorld::colliders() const {
    std::vector<Collider2D*> out;
    out.reserve(colliders_.size());
    for (auto& r : colliders_)
        if (Collider2D* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

namespace {

// Whether a is drawn over b.
bool Above(const Collider2D* a, const Collider2D* b) {
    int oa = a->drawOrder(), ob = b->drawOrder();
    if (oa != ob) return oa > ob;
    return a->GetInstanceID() > b->GetInstanceID();
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<Collider2D*> hits;
    for (Collider2D* c : service<Physics2DWorld>().colliders())
        if (c->OverlapPoint(point)) hits.push_back(c);
    std::stable_sort(hits.begin(), hits.end(), Above);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point) {
    auto hits = OverlapPointAll(point);
    return hits.empty() ? nullptr : hits.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    RaycastHit2D hit;
    if (direction.sqrMagnitude() < 1e-12f) {
        if (Collider2D* c = OverlapPoint(origin)) {
            hit.collider = Ref<Collider2D>(c);
            hit.point = origin;
        }
        return hit;
    }
    // Written as a negation so that NaN becomes 0 too, not only negative values.
    if (!(distance >= 0)) distance = 0;
    // Unit length makes each t a world distance, which the comparisons and the hit point rely on.
    Vector2 dir = direction.normalized();
    Collider2D* best = nullptr;
    float bestT = 0;
    for (Collider2D* c : service<Physics2DWorld>().colliders()) {
        auto t = c->IntersectRay(origin, dir, distance);
        if (!t) continue;
        // Hits within 1e-6 count as equally far and the upper collider wins, so of two that both
        // contain the origin, each at 0, the one on top is returned.
        if (!best || *t < bestT - 1e-6f || (std::fabs(*t - bestT) <= 1e-6f && Above(c, best))) {
            best = c;
            bestT = *t;
        }
    }
    if (best) {
        hit.collider = Ref<Collider2D>(best);
        hit.distance = bestT;
        hit.point = origin + dir * bestT;
    }
    return hit;
}

}  // namespace engine
