// Collider2D: the enabled colliders of the engine and their registration.
#include "engine/physics2d/collider2d.h"

#include "engine/core/game_object.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

int Collider2D::drawOrder() const {
    auto* r = GetComponent<SpriteRenderer>();
    return r ? r->sortingOrder : 0;
}

void Collider2D::OnEnable() { service<Physics2DWorld>().Add(*this); }
void Collider2D::OnDisable() { service<Physics2DWorld>().Remove(*this); }

}  // namespace engine
