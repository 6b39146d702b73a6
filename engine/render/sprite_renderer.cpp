// SpriteRenderer: a sprite drawn at its object's placement.
#include "engine/render/sprite_renderer.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/draw_list_builder.h"

namespace engine {

// Turns a sprite into one textured quad per frame. While enabled, the renderer has a callback
// registered with the draw list builder, and that callback leads to AppendDrawCommands, which
// sizes the sprite, sets its pivot on the object's origin and passes the corners and texture
// coordinates on to AppendQuad. AppendQuad and SpriteUV keep no state, so the particle system
// shares them. The id from OnEnable must be kept until OnDisable removes the callback.
void AppendQuad(std::vector<DrawVertex>& t, const Affine2D& m, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                Color color) {
    // Texture v runs downwards while world y runs upwards, so the bottom corners take uvMax.y.
    DrawVertex bl{m.Apply(Vector3(min.x, min.y)), {uvMin.x, uvMax.y}, color};
    DrawVertex tl{m.Apply(Vector3(min.x, max.y)), {uvMin.x, uvMin.y}, color};
    DrawVertex tr{m.Apply(Vector3(max.x, max.y)), {uvMax.x, uvMin.y}, color};
    DrawVertex br{m.Apply(Vector3(max.x, min.y)), {uvMax.x, uvMax.y}, color};
    t.insert(t.end(), {bl, tl, tr, bl, tr, br});
}

void SpriteUV(const Sprite& s, Vector2& uvMin, Vector2& uvMax) {
    // Without a usable region or texture size the whole texture is shown, which also avoids
    // dividing by zero.
    if (s.textureWidth <= 0 || s.textureHeight <= 0 || s.width <= 0 || s.height <= 0) {
        uvMin = {0, 0};
        uvMax = {1, 1};
        return;
    }
    uvMin = {s.x / s.textureWidth, s.y / s.textureHeight};
    // A region at x 64, 32 wide, in a texture 128 wide runs from u 0.5 to 0.75.
    uvMax = {(s.x + s.width) / s.textureWidth, (s.y + s.height) / s.textureHeight};
}

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    return {sprite->width / ppu, sprite->height / ppu};
}

void SpriteRenderer::AppendDrawCommands(std::vector<DrawCommand>& out) const {
    if (!sprite) return;
    Vector2 s = size();
    // Puts the pivot at the local origin: a sprite 2 units wide with pivot x 0.5 spans -1 to 1,
    // and with pivot x 0 spans 0 to 2.
    Vector2 min{-sprite->pivot.x * s.x, -sprite->pivot.y * s.y};
    Vector2 max = min + s;
    Vector2 uvMin, uvMax;
    SpriteUV(*sprite, uvMin, uvMax);
    // Flipping swaps texture coordinates rather than corners, so the sprite keeps its box even
    // when the pivot is off centre.
    if (flipX) std::swap(uvMin.x, uvMax.x);
    if (flipY) std::swap(uvMin.y, uvMax.y);

    DrawCommand cmd;
    cmd.texture = sprite->texture;
    cmd.sortingOrder = sortingOrder;
    cmd.color = color;
    cmd.source = gameObject().name;
    cmd.triangles.reserve(6);
    AppendQuad(cmd.triangles, transform().localToWorldMatrix(), min, max, uvMin, uvMax, color);
    out.push_back(std::move(cmd));
}

void SpriteRenderer::OnEnable() {
    Ref<SpriteRenderer> self(this);
    contributor_ = Engine::current().service<DrawListBuilder>().AddContributor([self](std::vector<DrawCommand>& out) {
        if (self) self->AppendDrawCommands(out);
    });
}

void SpriteRenderer::OnDisable() {
    Engine::current().service<DrawListBuilder>().RemoveContributor(contributor_);
    contributor_ = 0;
}

}  // namespace engine
