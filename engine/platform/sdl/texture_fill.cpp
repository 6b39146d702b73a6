// Filling a new texture with as few copies of its pixels as the renderer allows.
#include "engine/platform/sdl/texture_fill.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// The address marking opaque textures in their user data.
char opaqueMark;

bool AllOpaque(const void* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(pixels) + static_cast<std::size_t>(y) * pitch);
        Uint32 all = 0xff000000u;
        for (int x = 0; x < w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

SDL_Texture* TextureFromRows(SDL_Renderer* renderer, int w, int h, const std::function<Filled(void* pixels, int pitch)>& fill) {
    if (w <= 0 || h <= 0) return nullptr;
    auto opaque = [&](Filled filled, const void* pixels, int pitch) {
        return filled == Filled::Opaque || (filled == Filled::Unknown && AllOpaque(pixels, pitch, w, h));
    };
    if (IsSoftware(renderer)) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        const Filled filled = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 ? fill(pixels, pitch) : Filled::Failed;
        const bool solid = filled != Filled::Failed && opaque(filled, pixels, pitch);
        if (pixels) SDL_UnlockTexture(texture);
        if (filled == Filled::Failed) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (solid) SDL_SetTextureUserData(texture, &opaqueMark);
        return texture;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const Filled filled = fill(surface->pixels, surface->pitch);
    SDL_Texture* texture = filled != Filled::Failed ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (opaque(filled, surface->pixels, surface->pitch)) SDL_SetTextureUserData(texture, &opaqueMark);
    }
    SDL_FreeSurface(surface);
    return texture;
}

void MarkIfOpaque(SDL_Texture* texture, const SDL_Surface* surface) {
    if (texture && surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        AllOpaque(surface->pixels, surface->pitch, surface->w, surface->h))
        SDL_SetTextureUserData(texture, &opaqueMark);
}

bool DrawnOpaque(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &opaqueMark; }

}  // namespace engine::sdl
