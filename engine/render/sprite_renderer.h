// SpriteRenderer: draws a sprite at its object's placement.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's placement, sized by the sprite's pixels per unit.
class SpriteRenderer : public Behaviour {
public:
    SpritePtr sprite;
    Color color = Color::white();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;

    // The sprite's size in local units (before the transform's scale); zero without a sprite.
    Vector2 size() const;
    // Adds this frame's command; nothing without a sprite.
    void AppendDrawCommands(std::vector<DrawCommand>& out) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t contributor_ = 0;
};

// Two triangles covering the local rectangle [min, max] placed by `m`, with texture coordinates
// uvMin (at min.x, max.y: top left) to uvMax (bottom right).
void AppendQuad(std::vector<DrawVertex>& triangles, const Affine2D& m, Vector2 min, Vector2 max, Vector2 uvMin,
                Vector2 uvMax, Color color);

// The sprite's region as texture coordinates (top left, bottom right).
void SpriteUV(const Sprite& sprite, Vector2& uvMin, Vector2& uvMax);

}  // namespace engine
