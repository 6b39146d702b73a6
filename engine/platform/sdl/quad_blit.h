// QuadBlit: an axis-aligned, evenly coloured picture rectangle told apart from general triangles,
// so it can be copied with SDL's fast blit instead of rasterised triangle by triangle.
#pragma once
#include <optional>

#include <SDL.h>

#include "engine/platform/sdl/view_transform.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

struct QuadBlit {
    SDL_FRect dst;       // pixels
    SDL_Rect src;        // texels of the texture (the whole rectangle for plain colour)
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color;     // multiplies the texture
};

// `v` are two triangles; `textureW` x `textureH` is the texture's size (0 x 0 for plain colour).
// None unless the two triangles exactly cover an unrotated rectangle, one colour at every corner, and
// the texture coordinates fall on whole texels (or so near that taking the nearest moves no edge by
// more than a quarter of a pixel).
std::optional<QuadBlit> AsQuadBlit(const SDL_Vertex v[6], int textureW, int textureH);
// Shrinks two triangles covering a parallelogram of a picture (`textureW` x `textureH`, one colour)
// to the part showing its `visible` texels, a texel to spare, with the same mapping of texels to
// pixels; false, with `v` as it was, for any other shape or when that saves little.
bool TrimToVisible(SDL_Vertex v[6], int textureW, int textureH, const SDL_Rect& visible);
// A draw list vertex where it falls on the target.
SDL_Vertex ToSdlVertex(const DrawVertex& v, const ViewTransform& view);
// A command of two triangles as a quad blit on the target (see AsQuadBlit); none for any other.
std::optional<QuadBlit> CommandQuad(const DrawCommand& cmd, const ViewTransform& view, int textureW, int textureH);
// The pixels whose centres lie inside `dst`, as the triangles would cover them.
SDL_Rect CoveredPixels(const SDL_FRect& dst);
// Whether the quad copies its texels one for one onto `dst` (its covered pixels): not scaled,
// mirrored or tinted.
bool IsPlainCopy(const QuadBlit& quad, const SDL_Rect& dst);

}  // namespace engine::sdl
