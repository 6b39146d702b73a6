// QuadBlit: checking the two triangles corner by corner.
#include "engine/platform/sdl/quad_blit.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/platform/sdl/sdl_colors.h"

namespace engine::sdl {

namespace {

// Recognises six vertices that amount to a straight copy of a texture rectangle, and cuts quads
// down to the part of their texture that shows. CommandQuad brings a command's vertices to pixels
// and passes them to AsQuadBlit, which gives nothing unless both triangles make one upright
// rectangle of a single colour. CoveredPixels gives the whole pixels of such a rectangle, and
// IsPlainCopy tells whether it needs no scaling, flip or tint. TrimToVisible also takes turned
// quads and rewrites the vertices in place.
constexpr float kPixelEps = 0.01f;
constexpr float kTexelEps = 0.01f;
constexpr float kPixelShift = 0.25f;

bool Near(float a, float b, float eps) { return std::fabs(a - b) <= eps; }
bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

// `visible` is in texels. The vertices are written only after every check has passed, so false
// leaves them as they were.
bool TrimToVisible(SDL_Vertex v[6], int textureW, int textureH, const SDL_Rect& visible) {
    if (textureW <= 0 || textureH <= 0 || visible.w <= 0 || visible.h <= 0) return false;
    float u0 = v[0].tex_coord.x, u1 = u0, t0 = v[0].tex_coord.y, t1 = t0;
    for (int i = 0; i < 6; ++i) {
        if (!SameColor(v[i].color, v[0].color)) return false;
        u0 = std::min(u0, v[i].tex_coord.x), u1 = std::max(u1, v[i].tex_coord.x);
        t0 = std::min(t0, v[i].tex_coord.y), t1 = std::max(t1, v[i].tex_coord.y);
    }
    // Written as a negated "greater than" so that a NaN fails as well; it also keeps the divisions
    // in `at` away from zero.
    if (!(u1 - u0 > kTexelEps / static_cast<float>(textureW)) || !(t1 - t0 > kTexelEps / static_cast<float>(textureH))) return false;
    // The position of each corner of the texture rectangle (bit 0: u1, bit 1: t1).
    SDL_FPoint corner[4];
    int seen = 0;
    for (int i = 0; i < 6; ++i) {
        // Exact comparison works because u0 and u1 are copies of these very values. A coordinate
        // between the two matches neither and is refused below.
        const bool atU0 = v[i].tex_coord.x == u0, atU1 = v[i].tex_coord.x == u1;
        const bool atT0 = v[i].tex_coord.y == t0, atT1 = v[i].tex_coord.y == t1;
        if (atU0 == atU1 || atT0 == atT1) return false;
        const int c = (atU1 ? 1 : 0) | (atT1 ? 2 : 0);
        // The triangles share corners, so one can come up again; it must then lie at the same
        // place.
        if (seen & (1 << c) && !(Near(corner[c].x, v[i].position.x, kPixelEps) && Near(corner[c].y, v[i].position.y, kPixelEps)))
            return false;
        corner[c] = v[i].position;
        seen |= 1 << c;
    }
    if (seen != 0xF) return false;
    // A parallelogram: the texture maps onto it without bending, so any part of it is found by the same sums.
    if (!Near(corner[3].x, corner[1].x + corner[2].x - corner[0].x, 0.05f) || !Near(corner[3].y, corner[1].y + corner[2].y - corner[0].y, 0.05f))
        return false;
    const float tw = static_cast<float>(textureW), th = static_cast<float>(textureH);
    // One texel more is kept on each side, within the quad's own range: visible x 10 and w 20 in a
    // texture 100 wide give 0.09 to 0.31.
    const float nu0 = std::max(u0, static_cast<float>(visible.x - 1) / tw), nu1 = std::min(u1, static_cast<float>(visible.x + visible.w + 1) / tw);
    const float nt0 = std::max(t0, static_cast<float>(visible.y - 1) / th), nt1 = std::min(t1, static_cast<float>(visible.y + visible.h + 1) / th);
    // Not worth another texture's look for less than a fifth saved.
    if (nu1 <= nu0 || nt1 <= nt0 || (nu1 - nu0) * (nt1 - nt0) > 0.8f * (u1 - u0) * (t1 - t0)) return false;
    auto at = [&](float u, float t) {
        // The fractions of the way along both texture axes, applied to the quad's edges from
        // corner 0. With u from 0 to 1 and edge x from 100 to 300, u = 0.25 lands at x = 150.
        const float a = (u - u0) / (u1 - u0), b = (t - t0) / (t1 - t0);
        return SDL_FPoint{corner[0].x + a * (corner[1].x - corner[0].x) + b * (corner[2].x - corner[0].x),
                          corner[0].y + a * (corner[1].y - corner[0].y) + b * (corner[2].y - corner[0].y)};
    };
    for (int i = 0; i < 6; ++i) {
        const float u = v[i].tex_coord.x == u0 ? nu0 : nu1, t = v[i].tex_coord.y == t0 ? nt0 : nt1;
        v[i].position = at(u, t);
        v[i].tex_coord = {u, t};
    }
    return true;
}

std::optional<QuadBlit> AsQuadBlit(const SDL_Vertex v[6], int textureW, int textureH) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 0; i < 6; ++i) {
        // NaN would slip through min and max, and an infinity would spoil the size.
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
    // NaN marks an edge not yet seen: the first vertex there sets its coordinate, later ones must
    // agree with it.
    auto claim = [](float& slot, float value) {
        if (std::isnan(slot)) slot = value;
        return Near(slot, value, 1e-5f);
    };
    // Every vertex on a corner of the rectangle (numbered 0..3: bit 0 right, bit 1 bottom).
    int cornerSets[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const bool left = Near(v[i].position.x, minX, kPixelEps), right = Near(v[i].position.x, maxX, kPixelEps);
        const bool top = Near(v[i].position.y, minY, kPixelEps), bottom = Near(v[i].position.y, maxY, kPixelEps);
        // Equal means on neither edge, or within the tolerance of both on a very thin quad;
        // neither names a corner.
        if (left == right || top == bottom) return std::nullopt;
        if (!claim(left ? uLeft : uRight, v[i].tex_coord.x) || !claim(top ? vTop : vBottom, v[i].tex_coord.y))
            return std::nullopt;
        cornerSets[i / 3] |= 1 << ((right ? 1 : 0) | (bottom ? 2 : 0));
    }
    // Two halves of the rectangle: three corners each, sharing exactly a diagonal.
    auto corners = [](int set) { return std::popcount(static_cast<unsigned>(set)); };
    // Corners 0, 1, 2 and 1, 2, 3 give 0b0111 and 0b1110, which share 0b0110, one of the two
    // diagonals.
    const int shared = cornerSets[0] & cornerSets[1];
    if (corners(cornerSets[0]) != 3 || corners(cornerSets[1]) != 3 || (cornerSets[0] | cornerSets[1]) != 0xF ||
        (shared != 0b1001 && shared != 0b0110))
        return std::nullopt;
    QuadBlit q;
    q.dst = {minX, minY, w, h};
    q.color = v[0].color;
    // Without a texture there are no texels to check: an empty src stands for a plain coloured
    // rectangle.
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
        // At half a pixel per texel, a cut at 100.3 moves the edge by 0.15 pixels and passes; at
        // one pixel per texel it moves 0.3 and is refused.
        const float off = std::fabs(t - std::round(t));
        return off <= kTexelEps || off * pixelsPerTexel <= kPixelShift;
    };
    if (!whole(x0, pixelsPerTexelX) || !whole(x1, pixelsPerTexelX) || !whole(y0, pixelsPerTexelY) ||
        !whole(y1, pixelsPerTexelY))
        return std::nullopt;
    // Coordinates outside the texture would need repeating or clamping, which a source rectangle
    // cannot express.
    if (x0 < -kTexelEps || y0 < -kTexelEps || x1 > textureW + kTexelEps || y1 > textureH + kTexelEps) return std::nullopt;
    const int sx0 = static_cast<int>(std::lround(x0)), sy0 = static_cast<int>(std::lround(y0));
    const int sx1 = static_cast<int>(std::lround(x1)), sy1 = static_cast<int>(std::lround(y1));
    // Rounding can close a narrow strip: 9.6 to 10.2 becomes 10 to 10.
    if (sx1 <= sx0 || sy1 <= sy0) return std::nullopt;
    q.src = {sx0, sy0, sx1 - sx0, sy1 - sy0};
    int flip = SDL_FLIP_NONE;
    // src was built from the smaller and larger coordinates, so the direction survives only here.
    if (uLeft > uRight) flip |= SDL_FLIP_HORIZONTAL;
    if (vTop > vBottom) flip |= SDL_FLIP_VERTICAL;
    q.flip = static_cast<SDL_RendererFlip>(flip);
    return q;
}

SDL_Rect CoveredPixels(const SDL_FRect& dst) {
    // A pixel counts when its centre lies inside, the left and top edges included: x 10.4 with w 5
    // gives edges 10 and 15, five pixels. Rectangles meeting at the same edge value neither
    // overlap nor leave a gap.
    auto edge = [](float t) { return static_cast<int>(std::ceil(t - 0.5f)); };
    const int x0 = edge(dst.x), y0 = edge(dst.y);
    return {x0, y0, edge(dst.x + dst.w) - x0, edge(dst.y + dst.h) - y0};
}

bool IsPlainCopy(const QuadBlit& quad, const SDL_Rect& dst) {
    // White at full alpha is the tint that changes nothing.
    return quad.src.w == dst.w && quad.src.h == dst.h && quad.flip == SDL_FLIP_NONE && SameColor(quad.color, {255, 255, 255, 255});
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
