// DrawListRenderer: quads, fills, triangle fans and text on an SDL renderer.
#include "engine/platform/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/quad_blit.h"
#include "engine/platform/sdl/sdl_colors.h"
#include "engine/platform/sdl/view_transform.h"

namespace engine::sdl {

namespace {

// SDL's software renderer overflows on large textured triangles, so big ones are split into
// four at their edge midpoints until each fits.
constexpr float kMaxTriangleSpan = 384;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// Whether the texture lies upright on the triangle: u grows with screen x and v with screen y.
// SDL's software renderer draws two triangles in a row that make an upright rectangle as a plain
// copy of the texture, which loses a turn or a flip of it; such triangles are drawn one at a time.
bool Upright(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    float ex1 = b.position.x - a.position.x, ey1 = b.position.y - a.position.y;
    float ex2 = c.position.x - a.position.x, ey2 = c.position.y - a.position.y;
    float det = ex1 * ey2 - ey1 * ex2;
    if (std::abs(det) < 1e-6f) return true;
    float du1 = b.tex_coord.x - a.tex_coord.x, du2 = c.tex_coord.x - a.tex_coord.x;
    float dv1 = b.tex_coord.y - a.tex_coord.y, dv2 = c.tex_coord.y - a.tex_coord.y;
    float dudx = (du1 * ey2 - du2 * ey1) / det, dudy = (du2 * ex1 - du1 * ex2) / det;
    float dvdx = (dv1 * ey2 - dv2 * ey1) / det, dvdy = (dv2 * ex1 - dv1 * ex2) / det;
    constexpr float kSlack = 1e-3f;
    return dudx > 0 && dvdy > 0 && std::abs(dudy) <= kSlack * dudx && std::abs(dvdx) <= kSlack * dvdy;
}

void AppendSplit(std::vector<SDL_Vertex>& out, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    float minX = std::min({a.position.x, b.position.x, c.position.x}), maxX = std::max({a.position.x, b.position.x, c.position.x});
    float minY = std::min({a.position.y, b.position.y, c.position.y}), maxY = std::max({a.position.y, b.position.y, c.position.y});
    if (depth >= 6 || (maxX - minX <= kMaxTriangleSpan && maxY - minY <= kMaxTriangleSpan)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    SDL_Vertex ab = Midpoint(a, b), bc = Midpoint(b, c), ca = Midpoint(c, a);
    AppendSplit(out, a, ab, ca, depth + 1);
    AppendSplit(out, ab, b, bc, depth + 1);
    AppendSplit(out, ca, bc, c, depth + 1);
    AppendSplit(out, ab, bc, ca, depth + 1);
}

// Whether every vertex lies beyond one edge of the target: such a command covers no pixel.
template <typename ToVertex>
bool OffTarget(const DrawCommand& cmd, std::size_t count, int width, int height, ToVertex&& vertex) {
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        SDL_FPoint p = vertex(cmd.triangles[i]).position;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(width) || minY >= static_cast<float>(height);
}

}  // namespace

// Most commands are whole pictures in unrotated rectangles: a blit draws them many times faster
// than the software renderer's triangles (the splash's first frame went from about 30 ms to a few).
template <typename ToVertex>
bool DrawListRenderer::Blit(const DrawCommand& cmd, SDL_Texture* texture, ToVertex&& vertex) {
    SDL_Vertex v[6];
    for (int i = 0; i < 6; ++i) v[i] = vertex(cmd.triangles[static_cast<std::size_t>(i)]);
    int tw = 0, th = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    auto quad = AsQuadBlit(v, texture ? tw : 0, texture ? th : 0);
    if (!quad) return false;
    // The pixels whose centres lie inside, as the triangles would cover them.
    auto edge = [](float t) { return static_cast<int>(std::ceil(t - 0.5f)); };
    const int x0 = edge(quad->dst.x), y0 = edge(quad->dst.y);
    const SDL_Rect dst{x0, y0, edge(quad->dst.x + quad->dst.w) - x0, edge(quad->dst.y + quad->dst.h) - y0};
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, quad->color.r, quad->color.g, quad->color.b, quad->color.a);
        return SDL_RenderFillRect(renderer_, &dst) == 0;
    }
    SDL_SetTextureColorMod(texture, quad->color.r, quad->color.g, quad->color.b);
    SDL_SetTextureAlphaMod(texture, quad->color.a);
    bool ok = (quad->flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer_, texture, &quad->src, &dst)
                                           : SDL_RenderCopyEx(renderer_, texture, &quad->src, &dst, 0, nullptr, quad->flip)) == 0;
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return ok;
}

void DrawListRenderer::Render(const DrawList& list, int width, int height) {
    textures_.BeginFrame();
    SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    ViewTransform view(list, width, height);
    drawn_ = 0;
    for (const DrawCommand& cmd : list.commands) {
        if (cmd.isText) {
            text_.Draw(cmd, view);
            ++drawn_;
            continue;
        }
        std::size_t count = cmd.triangles.size() - cmd.triangles.size() % 3;
        if (count == 0) continue;
        // Fetched even when off the target, so a page about to scroll in keeps its pictures.
        SDL_Texture* texture = cmd.texture.empty() ? nullptr : textures_.Get(cmd.texture).texture;
        scratch_.clear();
        auto vertex = [&](const DrawVertex& v) {
            Vector2 p = view.ToPixels(v.position);
            return SDL_Vertex{{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
        };
        // Each draw costs the GPU a call whatever it covers: the album's pages beside the one shown
        // were most of its calls and held a browser's frame rate to a sixth.
        if (OffTarget(cmd, count, width, height, vertex)) continue;
        ++drawn_;
        if (count == 6 && Blit(cmd, texture, vertex)) continue;
        std::vector<SDL_Vertex> turned;
        for (std::size_t i = 0; i < count; i += 3) {
            SDL_Vertex a = vertex(cmd.triangles[i]), b = vertex(cmd.triangles[i + 1]), c = vertex(cmd.triangles[i + 2]);
            if (!texture || Upright(a, b, c)) {
                AppendSplit(scratch_, a, b, c, 0);
                continue;
            }
            turned.clear();
            AppendSplit(turned, a, b, c, 0);
            for (std::size_t t = 0; t + 2 < turned.size(); t += 3)
                SDL_RenderGeometry(renderer_, texture, turned.data() + t, 3, nullptr, 0);
        }
        if (!scratch_.empty())
            SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
    }
    text_.EndFrame();
}

}  // namespace engine::sdl
