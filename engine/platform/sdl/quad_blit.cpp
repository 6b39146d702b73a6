// QuadBlit: checking the two triangles corner by corner.
#include "engine/platform/sdl/quad_blit.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/platform/sdl/sdl_colors.h"

namespace engine::sdl {

namespace {

constexpr float kPixelEps = 0.01f;
constexpr float kTexelEps = 0.01f;
constexpr float kPixelShift = 0.25f;

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

std::optional<QuadBlit> AsQuadBlit(const SDL_Vertex v[6], int textureW, int textureH) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return std::nullopt;
        if (!SameColor(v[i].color, v[0].color)) return std::nullopt;
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    const float w = maxX - minX, h = maxY - minY;
    if (w <= kPixelEps || h <= kPixelEps) return std::nullopt;
    // Texture coordinates at the left and right edges, the top and bottom ones; each corner must agree.
    float uLeft = NAN, uRight = NAN, vTop = NAN, vBottom = NAN;
    auto claim = [](float& slot, float value) {
        if (std::isnan(slot)) slot = value;
        return Near(slot, value, 1e-5f);
    };
    // Every vertex on a corner of the rectangle (numbered 0..3: bit 0 right, bit 1 bottom).
    int cornerSets[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const bool left = Near(v[i].position.x, minX, kPixelEps), right = Near(v[i].position.x, maxX, kPixelEps);
        const bool top = Near(v[i].position.y, minY, kPixelEps), bottom = Near(v[i].position.y, maxY, kPixelEps);
        if (left == right || top == bottom) return std::nullopt;
        if (!claim(left ? uLeft : uRight, v[i].tex_coord.x) || !claim(top ? vTop : vBottom, v[i].tex_coord.y))
            return std::nullopt;
        cornerSets[i / 3] |= 1 << ((right ? 1 : 0) | (bottom ? 2 : 0));
    }
    // Two halves of the rectangle: three corners each, sharing exactly a diagonal.
    auto corners = [](int set) { return std::popcount(static_cast<unsigned>(set)); };
    const int shared = cornerSets[0] & cornerSets[1];
    if (corners(cornerSets[0]) != 3 || corners(cornerSets[1]) != 3 || (cornerSets[0] | cornerSets[1]) != 0xF ||
        (shared != 0b1001 && shared != 0b0110))
        return std::nullopt;
    QuadBlit q;
    q.dst = {minX, minY, w, h};
    q.color = v[0].color;
    if (textureW <= 0 || textureH <= 0) {
        q.src = {0, 0, 0, 0};
        return q;
    }
    if (std::isnan(uLeft) || std::isnan(uRight) || std::isnan(vTop) || std::isnan(vBottom)) return std::nullopt;
    const float x0 = std::min(uLeft, uRight) * textureW, x1 = std::max(uLeft, uRight) * textureW;
    const float y0 = std::min(vTop, vBottom) * textureH, y1 = std::max(vTop, vBottom) * textureH;
    if (x1 - x0 < 0.5f || y1 - y0 < 0.5f) return std::nullopt;
    // A cut between texels is taken to the nearest one when that moves the picture's edge by less
    // than kPixelShift on the screen (a big background cut to a screen of another shape).
    const float pixelsPerTexelX = w / (x1 - x0), pixelsPerTexelY = h / (y1 - y0);
    auto whole = [](float t, float pixelsPerTexel) {
        const float off = std::fabs(t - std::round(t));
        return off <= kTexelEps || off * pixelsPerTexel <= kPixelShift;
    };
    if (!whole(x0, pixelsPerTexelX) || !whole(x1, pixelsPerTexelX) || !whole(y0, pixelsPerTexelY) ||
        !whole(y1, pixelsPerTexelY))
        return std::nullopt;
    if (x0 < -kTexelEps || y0 < -kTexelEps || x1 > textureW + kTexelEps || y1 > textureH + kTexelEps) return std::nullopt;
    const int sx0 = static_cast<int>(std::lround(x0)), sy0 = static_cast<int>(std::lround(y0));
    const int sx1 = static_cast<int>(std::lround(x1)), sy1 = static_cast<int>(std::lround(y1));
    if (sx1 <= sx0 || sy1 <= sy0) return std::nullopt;
    q.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    int flip = SDL_FLIP_NONE;
    if (uLeft > uRight) flip |= SDL_FLIP_HORIZONTAL;
    if (vTop > vBottom) flip |= SDL_FLIP_VERTICAL;
    q.flip = static_cast<SDL_RendererFlip>(flip);
    return q;
}

SDL_Rect CoveredPixels(const SDL_FRect& dst) {
    auto edge = [](float t) { return static_cast<int>(std::ceil(t - 0.5f)); };
    const int x0 = edge(dst.x), y0 = edge(dst.y);
    return {x0, y0, edge(dst.x + dst.w) - x0, edge(dst.y + dst.h) - y0};
}

SDL_Vertex ToSdlVertex(const DrawVertex& v, const ViewTransform& view) {
    const Vector2 p = view.ToPixels(v.position);
    return SDL_Vertex{{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
}

std::optional<QuadBlit> CommandQuad(const DrawCommand& cmd, const ViewTransform& view, int textureW, int textureH) {
    if (cmd.triangles.size() != 6) return std::nullopt;
    SDL_Vertex v[6];
    for (int i = 0; i < 6; ++i) v[i] = ToSdlVertex(cmd.triangles[static_cast<std::size_t>(i)], view);
    return AsQuadBlit(v, textureW, textureH);
}

}  // namespace engine::sdl
