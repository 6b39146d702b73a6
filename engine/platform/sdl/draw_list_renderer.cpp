// DrawListRenderer: quads, fills, triangle fans and text on an SDL renderer.
#include "engine/platform/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/quad_blit.h"
#include "engine/platform/sdl/sdl_colors.h"
#include "engine/platform/sdl/texture_fill.h"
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
    const bool copy = quad->color.a == 255 && DrawnOpaque(texture);
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    bool ok = (quad->flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer_, texture, &quad->src, &dst)
                                           : SDL_RenderCopyEx(renderer_, texture, &quad->src, &dst, 0, nullptr, quad->flip)) == 0;
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return ok;
}

void DrawListRenderer::Clear(const DrawList& list, const SDL_Rect* region) {
    SDL_Color clear = ToSdlColor(list.clearColor);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    // SDL_RenderClear would ignore the clip rectangle.
    if (region)
        SDL_RenderFillRect(renderer_, region);
    else
        SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawListRenderer::Render(const DrawList& list, int width, int height) {
    textures_.BeginFrame();
    layers_.BeginFrame();
    Clear(list, nullptr);
    ViewTransform view(list, width, height);
    drawn_ = 0;
    for (const DrawCommand& cmd : list.commands) {
        if (!cmd.isText) {
            std::size_t count = cmd.triangles.size() - cmd.triangles.size() % 3;
            if (count == 0) continue;
            auto vertex = [&](const DrawVertex& v) {
                Vector2 p = view.ToPixels(v.position);
                return SDL_Vertex{{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
            };
            // Each draw costs the GPU a call whatever it covers, so the album's pages beside the one
            // shown are not drawn at all.
            if (OffTarget(cmd, count, width, height, vertex)) {
                // Fetched all the same, so a page about to scroll in keeps its pictures.
                if (!cmd.texture.empty()) textures_.Get(cmd.texture);
                continue;
            }
        }
        ++drawn_;
        Draw(cmd, view, nullptr);
    }
    text_.EndFrame();
}

void DrawListRenderer::RenderRegions(const DrawList& list, int width, int height, const std::vector<SDL_Rect>& regions) {
    textures_.BeginFrame();
    layers_.BeginFrame();
    ViewTransform view(list, width, height);
    std::vector<DrawBox> boxes;
    boxes.reserve(list.commands.size());
    for (const DrawCommand& cmd : list.commands) boxes.push_back(PixelBounds(cmd, view));
    for (const SDL_Rect& region : regions) {
        const DrawBox area{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.x + region.w),
                           static_cast<float>(region.y + region.h)};
        SDL_RenderSetClipRect(renderer_, &region);
        Clear(list, &region);
        for (std::size_t i = 0; i < list.commands.size(); ++i)
            if (boxes[i].Overlaps(area)) Draw(list.commands[i], view, &region);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
}

DrawBox DrawListRenderer::PixelBounds(const DrawCommand& cmd, const DrawList& list, int width, int height) {
    return PixelBounds(cmd, ViewTransform(list, width, height));
}

DrawBox DrawListRenderer::PixelBounds(const DrawCommand& cmd, const ViewTransform& view) {
    DrawBox box;
    if (cmd.isText) {
        if (!text_.Bounds(cmd, view, box.xMin, box.yMin, box.xMax, box.yMax)) return {};
    } else {
        if (cmd.triangles.size() < 3) return {};
        for (std::size_t i = 0; i < cmd.triangles.size(); ++i) {
            Vector2 p = view.ToPixels(cmd.triangles[i].position);
            box.xMin = i ? std::min(box.xMin, p.x) : p.x, box.xMax = i ? std::max(box.xMax, p.x) : p.x;
            box.yMin = i ? std::min(box.yMin, p.y) : p.y, box.yMax = i ? std::max(box.yMax, p.y) : p.y;
        }
    }
    return {std::floor(box.xMin) - 1, std::floor(box.yMin) - 1, std::ceil(box.xMax) + 1, std::ceil(box.yMax) + 1};
}

void DrawListRenderer::Draw(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region) {
    if (cmd.isText) {
        if (!cmd.clipped) {
            text_.Draw(cmd, view);
            return;
        }
        // Pixel rows run down: the world rectangle's top is the first row.
        const Vector2 lo = view.ToPixels({cmd.clipMin.x, cmd.clipMax.y}), hi = view.ToPixels({cmd.clipMax.x, cmd.clipMin.y});
        SDL_Rect clip{static_cast<int>(std::lround(lo.x)), static_cast<int>(std::lround(lo.y)),
                      static_cast<int>(std::lround(hi.x - lo.x)), static_cast<int>(std::lround(hi.y - lo.y))};
        SDL_Rect inside = clip;
        if (region && !SDL_IntersectRect(&clip, region, &inside)) return;
        SDL_RenderSetClipRect(renderer_, &inside);
        text_.Draw(cmd, view);
        SDL_RenderSetClipRect(renderer_, region);
        return;
    }
    if (cmd.layered) {
        DrawLayer(cmd, view, region);
        return;
    }
    DrawTriangles(cmd, cmd.texture.empty() ? nullptr : textures_.Get(cmd.texture).texture, view);
}

void DrawListRenderer::DrawLayer(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect* region) {
    constexpr int kLargestPicture = 4096;
    const Vector2 lo = view.ToPixels({cmd.layerMin.x, cmd.layerMax.y}), hi = view.ToPixels({cmd.layerMax.x, cmd.layerMin.y});
    const float w = hi.x - lo.x, h = hi.y - lo.y;
    // A pixel to spare: the layer is drawn into it where it falls between the screen's pixels, so
    // a picture drawn where it stands shows exactly what its commands would.
    const int width = static_cast<int>(std::ceil(w)) + 1, height = static_cast<int>(std::ceil(h)) + 1;
    LayerPictures::Picture picture;
    if (w >= 1 && h >= 1 && width <= kLargestPicture && height <= kLargestPicture && layers_.Supported()) {
        const float ppu = view.pixelsPerUnit();
        const Vector2 offset{lo.x - std::floor(lo.x), lo.y - std::floor(lo.y)};
        picture = layers_.Get(cmd, width, height, ppu, offset, [&] {
            DrawList inside;
            inside.orthographicSize = height / (2 * ppu);
            inside.cameraCenter = {cmd.layerMin.x + (width / 2.0f - offset.x) / ppu, cmd.layerMax.y - (height / 2.0f - offset.y) / ppu};
            const ViewTransform placed(inside, width, height);
            for (const DrawCommand& part : cmd.layer) Draw(part, placed, nullptr);
        });
        // Drawing into the picture left the target's clip rectangle behind.
        SDL_RenderSetClipRect(renderer_, region);
    }
    if (!picture.texture) {
        for (const DrawCommand& part : cmd.layer) Draw(part, view, region);
        return;
    }
    DrawCommand quad;
    quad.triangles = cmd.triangles;
    for (DrawVertex& v : quad.triangles)
        v.uv = {(picture.offset.x + v.uv.x * w) / static_cast<float>(width), (picture.offset.y + v.uv.y * h) / static_cast<float>(height)};
    DrawTriangles(quad, picture.texture, view);
}

void DrawListRenderer::DrawTriangles(const DrawCommand& cmd, SDL_Texture* texture, const ViewTransform& view) {
    std::size_t count = cmd.triangles.size() - cmd.triangles.size() % 3;
    if (count == 0) return;
    scratch_.clear();
    auto vertex = [&](const DrawVertex& v) {
        Vector2 p = view.ToPixels(v.position);
        return SDL_Vertex{{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, v.uv.y}};
    };
    if (count == 6 && Blit(cmd, texture, vertex)) return;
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

}  // namespace engine::sdl
