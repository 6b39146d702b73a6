// DrawListRenderer: quads, fills, triangle fans and text on an SDL renderer.
#include "engine/platform/sdl/draw_list_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/sdl/covered_commands.h"
#include "engine/platform/sdl/quad_blit.h"
#include "engine/platform/sdl/sdl_colors.h"
#include "engine/platform/sdl/software_renderer.h"
#include "engine/platform/sdl/texture_fill.h"
#include "engine/platform/sdl/view_transform.h"

namespace engine::sdl {

namespace {

// SDL's software renderer overflows on large textured triangles, so big ones are split into
// four at their edge midpoints until each fits.
constexpr float kMaxTriangleSpan = 384;

// Whether a corner at `p` is the one at `at` of an edge from `at` over `length`, not the far one.
bool NearerStart(float p, float at, float length) { return std::abs(p - at) < std::abs(p - (at + length)); }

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
bool OffTarget(const DrawCommand& cmd, std::size_t count, int width, int height, const ViewTransform& view) {
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 p = view.ToPixels(cmd.triangles[i].position);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(width) || minY >= static_cast<float>(height);
}

// An upright picture cut between texels (a bar filled to some fraction): its cut is moved to the
// nearest whole texel, and its edge with it, when that moves the edge by at most half a pixel, so
// that it is drawn as a plain copy and a bar shrinking slowly changes only when a pixel does.
bool CutOnWholeTexels(DrawCommand& cmd, SDL_Vertex v[6], int tw, int th) {
    const auto shape = AsQuadBlit(v, 0, 0);
    if (!shape || tw <= 0 || th <= 0) return false;
    const SDL_FRect d = shape->dst;
    bool left[6], top[6];
    float u0 = NAN, u1 = NAN, v0 = NAN, v1 = NAN;
    for (int i = 0; i < 6; ++i) {
        left[i] = NearerStart(v[i].position.x, d.x, d.w);
        top[i] = NearerStart(v[i].position.y, d.y, d.h);
        (left[i] ? u0 : u1) = v[i].tex_coord.x * static_cast<float>(tw);
        (top[i] ? v0 : v1) = v[i].tex_coord.y * static_cast<float>(th);
    }
    // The pixel of texel coordinate t, on an axis from `at` over `length` pixels showing t0..t1.
    auto moved = [](float t0, float t1, float at, float length, float& to0, float& to1) {
        if (std::abs(t1 - t0) < 1) return false;
        auto pixel = [&](float t) { return at + (t - t0) / (t1 - t0) * length; };
        to0 = pixel(std::round(t0));
        to1 = pixel(std::round(t1));
        return std::abs(to0 - at) <= 0.5f && std::abs(to1 - (at + length)) <= 0.5f;
    };
    float x0, x1, y0, y1;
    if (!moved(u0, u1, d.x, d.w, x0, x1) || !moved(v0, v1, d.y, d.h, y0, y1)) return false;
    for (int i = 0; i < 6; ++i) {
        v[i].position = {left[i] ? x0 : x1, top[i] ? y0 : y1};
        v[i].tex_coord = {std::round(left[i] ? u0 : u1) / static_cast<float>(tw), std::round(top[i] ? v0 : v1) / static_cast<float>(th)};
        cmd.triangles[static_cast<std::size_t>(i)].uv = {v[i].tex_coord.x, v[i].tex_coord.y};
    }
    return true;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text)
    : renderer_(renderer), textures_(textures), text_(text), layers_(renderer), prepared_(renderer) {
    SDL_RendererInfo info{};
    prepare_ = IsSoftwareRenderer(renderer) && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

// Most commands are whole pictures in unrotated rectangles: a blit draws them many times faster
// than the software renderer's triangles (the splash's first frame went from about 30 ms to a few).
template <typename ToVertex>
bool DrawListRenderer::Blit(const DrawCommand& cmd, SDL_Texture* texture, ToVertex&& vertex, const SDL_Rect* region) {
    SDL_Vertex v[6];
    for (int i = 0; i < 6; ++i) v[i] = vertex(cmd.triangles[static_cast<std::size_t>(i)]);
    int tw = 0, th = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
    auto quad = AsQuadBlit(v, texture ? tw : 0, texture ? th : 0);
    if (!quad) return false;
    const SDL_Rect dst = CoveredPixels(quad->dst);
    if (dst.w <= 0 || dst.h <= 0) return true;
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, quad->color.r, quad->color.g, quad->color.b, quad->color.a);
        // Opaque, the same pixels come from a plain fill, several times cheaper than blending each.
        const bool opaque = quad->color.a == 255;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const bool filled = SDL_RenderFillRect(renderer_, &dst) == 0;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return filled;
    }
    const bool copy = quad->color.a == 255 && DrawnOpaque(texture);
    const bool plain = IsPlainCopy(*quad, dst);
    auto tint = [&](Uint8 r, Uint8 g, Uint8 b, Uint8 a) {
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    };
    if (prepare_ && !plain) {
        // Scaled, tinted or mirrored: the general blitter's cost paid once, not every frame.
        PreparedPictures::Key key{cmd.texture, texture, tw, th, dst.w, dst.h};
        key.Add({static_cast<float>(quad->src.x), static_cast<float>(quad->src.y), static_cast<float>(quad->src.w),
                 static_cast<float>(quad->src.h), static_cast<float>(quad->color.r), static_cast<float>(quad->color.g),
                 static_cast<float>(quad->color.b), static_cast<float>(quad->color.a), static_cast<float>(quad->flip)});
        const PreparedPictures::Drawn prepared = prepared_.Get(key, [&] {
            tint(quad->color.r, quad->color.g, quad->color.b, quad->color.a);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            const SDL_Rect all{0, 0, dst.w, dst.h};
            SDL_RenderCopyEx(renderer_, texture, &quad->src, &all, 0, nullptr, quad->flip);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            tint(255, 255, 255, 255);
        }, region);
        if (prepared.texture) {
            SDL_SetTextureBlendMode(prepared.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            return SDL_RenderCopy(renderer_, prepared.texture, &prepared.source, &dst) == 0;
        }
    }
    tint(quad->color.r, quad->color.g, quad->color.b, quad->color.a);
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    bool ok = (quad->flip == SDL_FLIP_NONE ? SDL_RenderCopy(renderer_, texture, &quad->src, &dst)
                                           : SDL_RenderCopyEx(renderer_, texture, &quad->src, &dst, 0, nullptr, quad->flip)) == 0;
    if (copy) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    tint(255, 255, 255, 255);
    return ok;
}

bool DrawListRenderer::CoversOpaque(const DrawCommand& cmd, const ViewTransform& view, const SDL_Rect& area) {
    if (cmd.isText || cmd.layered || cmd.triangles.size() != 6 || cmd.texture.empty()) return false;
    const TextureCache::Entry& picture = textures_.Get(cmd.texture);
    int tw = 0, th = 0;
    if (picture.texture) {
        if (!DrawnOpaque(picture.texture) || SDL_QueryTexture(picture.texture, nullptr, nullptr, &tw, &th) != 0) return false;
    } else if (picture.runs && picture.runs->opaque()) {
        // Copied from its runs, or made a texture of the same opaque pixels where it cannot be.
        tw = picture.runs->width(), th = picture.runs->height();
    } else {
        return false;
    }
    const auto quad = CommandQuad(cmd, view, tw, th);
    // Blit draws such a quad as an unblended copy (prepared or not), which sets every pixel it covers.
    return quad && quad->color.a == 255 && Contains(CoveredPixels(quad->dst), area);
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
    for (auto it = list.commands.begin() + static_cast<std::ptrdiff_t>(FirstUncovered(list, width, height)); it != list.commands.end(); ++it) {
        const DrawCommand& cmd = *it;
        if (!cmd.isText) {
            std::size_t count = cmd.triangles.size() - cmd.triangles.size() % 3;
            if (count == 0) continue;
            // Each draw costs the GPU a call whatever it covers, so the album's pages beside the one
            // shown are not drawn at all.
            if (OffTarget(cmd, count, width, height, view)) {
                // Fetched all the same, so a page about to scroll in keeps its pictures.
                if (!cmd.texture.empty()) textures_.Get(cmd.texture);
                continue;
            }
        }
        ++drawn_;
        Draw(cmd, view, nullptr);
    }
    text_.EndFrame();
    prepared_.EndFrame();
}

void DrawListRenderer::LoadCovered(const DrawList& list, int width, int height) {
    const std::size_t first = FirstUncovered(list, width, height);
    for (std::size_t i = 0; i < first; ++i)
        if (!list.commands[i].texture.empty()) textures_.Get(list.commands[i].texture);
}

void DrawListRenderer::RenderRegions(const DrawList& list, int width, int height, const std::vector<SDL_Rect>& regions) {
    textures_.BeginFrame();
    layers_.BeginFrame();
    ViewTransform view(list, width, height);
    // What a skipped clear would have left behind.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    std::vector<DrawBox>& boxes = boxes_;
    boxes.clear();
    for (const DrawCommand& cmd : list.commands) boxes.push_back(PixelBounds(cmd, view));
    const std::size_t first = FirstUncovered(list, width, height);
    for (const SDL_Rect& region : regions) {
        const DrawBox area{static_cast<float>(region.x), static_cast<float>(region.y), static_cast<float>(region.x + region.w),
                           static_cast<float>(region.y + region.h)};
        SDL_RenderSetClipRect(renderer_, &region);
        // Most regions lie on an opaque background picture: it sets every pixel the clear would.
        bool cleared = false;
        for (std::size_t i = first; i < list.commands.size(); ++i) {
            if (!boxes[i].Overlaps(area)) continue;
            if (!cleared && !CoversOpaque(list.commands[i], view, region)) Clear(list, &region);
            cleared = true;
            Draw(list.commands[i], view, &region);
        }
        if (!cleared) Clear(list, &region);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    text_.EndFrame();
    prepared_.EndFrame();
}

void DrawListRenderer::SnapToPixels(DrawList& list, int width, int height) {
    const ViewTransform view(list, width, height);
    for (auto it = list.commands.begin() + static_cast<std::ptrdiff_t>(FirstUncovered(list, width, height)); it != list.commands.end(); ++it) {
        DrawCommand& cmd = *it;
        // A layer's picture is placed to the fraction of a pixel it was drawn at.
        if (cmd.layered) continue;
        if (cmd.isText && cmd.rotation == 0) {
            // Its rectangle's corner on a whole pixel, its size to a 16th: each line then lands
            // on the same pixels for as long as the text stays within half a pixel of them.
            const Vector2 a = view.ToPixels(cmd.rectMin), b = view.ToPixels(cmd.rectMax);
            const float left = std::round(std::min(a.x, b.x)), top = std::round(std::min(a.y, b.y));
            const float w = std::round(std::abs(b.x - a.x) * 16) / 16, h = std::round(std::abs(b.y - a.y) * 16) / 16;
            const Vector2 low = view.ToWorld({left, top + h}), high = view.ToWorld({left + w, top});
            cmd.rectMin = {a.x <= b.x ? low.x : high.x, a.y >= b.y ? low.y : high.y};
            cmd.rectMax = {a.x <= b.x ? high.x : low.x, a.y >= b.y ? high.y : low.y};
            continue;
        }
        if (cmd.isText || cmd.triangles.size() != 6) continue;
        SDL_Vertex v[6];
        for (int i = 0; i < 6; ++i) v[i] = ToSdlVertex(cmd.triangles[static_cast<std::size_t>(i)], view);
        int tw = 0, th = 0;
        const TextureCache::Entry* picture = cmd.texture.empty() ? nullptr : &textures_.Get(cmd.texture);
        SDL_Texture* texture = picture ? picture->texture : nullptr;
        if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) continue;
        if (!texture && picture && picture->runs) tw = picture->runs->width(), th = picture->runs->height();
        const bool textured = texture || tw > 0;
        auto quad = AsQuadBlit(v, tw, th);
        if (!quad && textured && CutOnWholeTexels(cmd, v, tw, th)) quad = AsQuadBlit(v, tw, th);
        if (!quad) continue;
        const SDL_Rect covered = CoveredPixels(quad->dst);
        if (covered.w <= 0 || covered.h <= 0) continue;
        const float x0 = static_cast<float>(covered.x), x1 = static_cast<float>(covered.x + covered.w);
        const float y0 = static_cast<float>(covered.y), y1 = static_cast<float>(covered.y + covered.h);
        for (int i = 0; i < 6; ++i) {
            const bool left = NearerStart(v[i].position.x, quad->dst.x, quad->dst.w);
            const bool top = NearerStart(v[i].position.y, quad->dst.y, quad->dst.h);
            DrawVertex& d = cmd.triangles[static_cast<std::size_t>(i)];
            d.position = view.ToWorld({left ? x0 : x1, top ? y0 : y1});
            // The copy takes the nearest whole texels; so does the list.
            if (textured) d.uv = {std::round(d.uv.x * static_cast<float>(tw)) / static_cast<float>(tw),
                                 std::round(d.uv.y * static_cast<float>(th)) / static_cast<float>(th)};
        }
    }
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
    if (cmd.texture.empty()) {
        DrawCommandWith(cmd, nullptr, view, region);
        return;
    }
    const TextureCache::Entry& picture = textures_.Get(cmd.texture);
    if (!picture.texture && picture.runs && CopyRuns(cmd, *picture.runs, view, region)) return;
    // Made from its runs here when a copy could not serve: its entry then knows its visible texels too.
    SDL_Texture* texture = picture.texture ? picture.texture : textures_.Texture(cmd.texture);
    DrawCommandWith(cmd, texture, view, region, picture.visible ? &*picture.visible : nullptr);
}

bool DrawListRenderer::CopyRuns(const DrawCommand& cmd, const RunPicture& runs, const ViewTransform& view, const SDL_Rect* region) {
    if (!runsSurface_ || SDL_GetRenderTarget(renderer_)) return false;
    const auto quad = CommandQuad(cmd, view, runs.width(), runs.height());
    SDL_Surface* surface = quad ? runsSurface_() : nullptr;
    if (!surface) return false;
    // What was drawn before lies under the picture.
    SDL_RenderFlush(renderer_);
    return CopyRunsOnto(*surface, runs, *quad, region);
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
    DrawCommandWith(quad, picture.texture, view, region);
}

void DrawListRenderer::DrawCommandWith(const DrawCommand& cmd, SDL_Texture* texture, const ViewTransform& view,
                                       const SDL_Rect* region, const SDL_Rect* visible) {
    std::size_t count = cmd.triangles.size() - cmd.triangles.size() % 3;
    if (count == 0) return;
    auto vertex = [&](const DrawVertex& v) { return ToSdlVertex(v, view); };
    if (count == 6 && Blit(cmd, texture, vertex, region)) return;
    vertices_.clear();
    for (std::size_t i = 0; i < count; ++i) vertices_.push_back(vertex(cmd.triangles[i]));
    // Turned, a picture is drawn through the whole box around it: only through the part that shows.
    if (int tw = 0, th = 0; count == 6 && visible && SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) == 0)
        TrimToVisible(vertices_.data(), tw, th, *visible);
    if (count == 6 && texture && prepare_ && DrawPrepared(cmd.texture, texture, vertices_.data(), region)) return;
    DrawTriangles(vertices_.data(), count, texture);
}

void DrawListRenderer::DrawTriangles(const SDL_Vertex* v, std::size_t count, SDL_Texture* texture) {
    scratch_.clear();
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        if (!texture || Upright(v[i], v[i + 1], v[i + 2])) {
            AppendSplit(scratch_, v[i], v[i + 1], v[i + 2], 0);
            continue;
        }
        turned_.clear();
        AppendSplit(turned_, v[i], v[i + 1], v[i + 2], 0);
        for (std::size_t t = 0; t + 2 < turned_.size(); t += 3)
            SDL_RenderGeometry(renderer_, texture, turned_.data() + t, 3, nullptr, 0);
    }
    if (!scratch_.empty())
        SDL_RenderGeometry(renderer_, texture, scratch_.data(), static_cast<int>(scratch_.size()), nullptr, 0);
}

bool DrawListRenderer::DrawPrepared(const std::string& key, SDL_Texture* texture, const SDL_Vertex* v, const SDL_Rect* region) {
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (int i = 0; i < 6; ++i) {
        if (!std::isfinite(v[i].position.x) || !std::isfinite(v[i].position.y)) return false;
        minX = std::min(minX, v[i].position.x), maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y), maxY = std::max(maxY, v[i].position.y);
    }
    // Far larger than any screen: not worth a texture of its own.
    if (maxX - minX > 4096 || maxY - minY > 4096) return false;
    const float x0 = std::floor(minX), y0 = std::floor(minY);
    const int w = static_cast<int>(std::ceil(maxX) - x0), h = static_cast<int>(std::ceil(maxY) - y0);
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Placed relative to its top-left pixel, so a whole-pixel move finds the same texture; to a 256th
    // of a pixel, since the view's sums round a little differently at another place.
    PreparedPictures::Key prepared{key, texture, tw, th, w, h};
    auto snap = [](float t) { return std::round(t * 256) / 256; };
    // Moved into the prepared texture; `v` stays as it is for a direct draw.
    SDL_Vertex placed[6];
    for (int i = 0; i < 6; ++i) {
        SDL_Vertex& p = placed[i];
        p = v[i];
        p.position.x = snap(p.position.x - x0);
        p.position.y = snap(p.position.y - y0);
        prepared.Add({p.position.x, p.position.y, static_cast<float>(p.color.r), static_cast<float>(p.color.g),
                      static_cast<float>(p.color.b), static_cast<float>(p.color.a), p.tex_coord.x, p.tex_coord.y});
    }
    const PreparedPictures::Drawn drawn = prepared_.Get(prepared, [&] {
        // Copied as it is, transparent corners too: the blend happens when the prepared texture is drawn.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        DrawTriangles(placed, 6, texture);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }, region);
    if (!drawn.texture) return false;
    const SDL_Rect dst{static_cast<int>(x0), static_cast<int>(y0), w, h};
    return SDL_RenderCopy(renderer_, drawn.texture, &drawn.source, &dst) == 0;
}

}  // namespace engine::sdl
