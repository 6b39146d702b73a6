// LayerPictures: layered commands drawn once into textures and kept while they stay the same.
#include "engine/platform/sdl/layer_pictures.h"

#include <cmath>

namespace engine::sdl {

namespace {

// Places closer than this (in pixels) are the same: a card moved across the screen gets its
// parts' places back with rounding in the last bits, and the uv and colours of parts cut at its
// edges too (interpolated where the cut falls).
constexpr float kSamePlace = 1.0f / 64;
constexpr float kSameUv = 1.0f / 8192;
constexpr float kSameColour = 1.0f / 1024;

bool Near(Vector2 a, Vector2 b, float within) { return std::abs(a.x - b.x) <= within && std::abs(a.y - b.y) <= within; }
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) <= kSameColour && std::abs(a.g - b.g) <= kSameColour && std::abs(a.b - b.b) <= kSameColour &&
           std::abs(a.a - b.a) <= kSameColour;
}

// What was drawn over transparent black holds premultiplied colours: drawn on, it adds its colour
// and lets through what its coverage leaves, as its parts drawn one by one would.
SDL_BlendMode Premultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* NewPicture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return nullptr;
    if (SDL_SetTextureBlendMode(t, Premultiplied()) != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    // Drawn at its own size: each screen pixel takes one of the picture's, never a blend of two.
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

bool Near(Vector2 a, Vector2 originA, Vector2 b, Vector2 originB, float pixelsPerUnit) {
    const float dx = ((a.x - originA.x) - (b.x - originB.x)) * pixelsPerUnit;
    const float dy = ((a.y - originA.y) - (b.y - originB.y)) * pixelsPerUnit;
    return std::abs(dx) <= kSamePlace && std::abs(dy) <= kSamePlace;
}

bool SameCommand(const DrawCommand& a, Vector2 oa, const DrawCommand& b, Vector2 ob, float ppu) {
    if (a.texture != b.texture || a.isText != b.isText || a.triangles.size() != b.triangles.size() || a.text != b.text ||
        a.font != b.font || a.fontSize != b.fontSize || a.alignment != b.alignment || a.color != b.color ||
        a.rotation != b.rotation || a.clipped != b.clipped || a.layered != b.layered)
        return false;
    for (std::size_t i = 0; i < a.triangles.size(); ++i) {
        const DrawVertex &va = a.triangles[i], &vb = b.triangles[i];
        if (!Near(va.uv, vb.uv, kSameUv) || !Near(va.color, vb.color) || !Near(va.position, oa, vb.position, ob, ppu)) return false;
    }
    if (a.isText && !(Near(a.rectMin, oa, b.rectMin, ob, ppu) && Near(a.rectMax, oa, b.rectMax, ob, ppu))) return false;
    if (a.clipped && !(Near(a.clipMin, oa, b.clipMin, ob, ppu) && Near(a.clipMax, oa, b.clipMax, ob, ppu))) return false;
    return SameLayer(a.layer, oa, b.layer, ob, ppu);
}

Vector2 Origin(const DrawCommand& cmd) { return {cmd.layerMin.x, cmd.layerMax.y}; }

}  // namespace

bool SameLayer(const std::vector<DrawCommand>& a, Vector2 originA, const std::vector<DrawCommand>& b, Vector2 originB,
               float pixelsPerUnit) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameCommand(a[i], originA, b[i], originB, pixelsPerUnit)) return false;
    return true;
}

LayerPictures::~LayerPictures() {
    for (Entry& e : entries_) SDL_DestroyTexture(e.texture);
}

bool LayerPictures::Supported() {
    if (supported_ < 0) {
        SDL_Texture* probe = SDL_RenderTargetSupported(renderer_) ? NewPicture(renderer_, 1, 1) : nullptr;
        supported_ = probe != nullptr;
        if (probe) SDL_DestroyTexture(probe);
    }
    return supported_ == 1;
}

// An entry to draw the layer into: the one it had at this size, else a new one, else the least
// recently drawn one not drawn this frame.
LayerPictures::Entry* LayerPictures::Reusable(const DrawCommand& cmd, int width, int height) {
    for (Entry& e : entries_)
        if (e.source == cmd.source && e.width == width && e.height == height && e.lastUse < frame_) return &e;
    if (entries_.size() >= kMostKept) {
        Entry* oldest = nullptr;
        for (Entry& e : entries_)
            if (e.lastUse < frame_ && (!oldest || e.lastUse < oldest->lastUse)) oldest = &e;
        if (!oldest) return nullptr;
        SDL_DestroyTexture(oldest->texture);
        *oldest = Entry{};
        oldest->texture = NewPicture(renderer_, width, height);
        return oldest->texture ? oldest : nullptr;
    }
    SDL_Texture* t = NewPicture(renderer_, width, height);
    if (!t) return nullptr;
    entries_.push_back(Entry{});
    entries_.back().texture = t;
    return &entries_.back();
}

LayerPictures::Picture LayerPictures::Get(const DrawCommand& cmd, int width, int height, float pixelsPerUnit,
                                          Vector2 offset, const std::function<void()>& draw) {
    const Vector2 origin = Origin(cmd);
    for (Entry& e : entries_)
        if (e.width == width && e.height == height && e.source == cmd.source &&
            SameLayer(e.commands, e.origin, cmd.layer, origin, pixelsPerUnit)) {
            e.lastUse = frame_;
            return {e.texture, e.offset};
        }
    Entry* e = Reusable(cmd, width, height);
    if (!e) return {};
    e->source = cmd.source;
    e->width = width;
    e->height = height;
    e->origin = origin;
    e->offset = offset;
    e->commands = cmd.layer;
    e->lastUse = frame_;

    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, e->texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    draw();
    SDL_SetRenderTarget(renderer_, before);
    return {e->texture, offset};
}

}  // namespace engine::sdl
