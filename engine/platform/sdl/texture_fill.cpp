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

SDL_Texture* TextureFromRows(SDL_Renderer* renderer, int w, int h, const std::function<bool(void* pixels, int pitch)>& fill) {
    if (w <= 0 || h <= 0) return nullptr;
    if (IsSoftware(renderer)) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        bool ok = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0;
        ok = ok && fill(pixels, pitch);
        const bool opaque = ok && AllOpaque(pixels, pitch, w, h);
        if (pixels) SDL_UnlockTexture(texture);
        if (!ok) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (opaque) SDL_SetTextureUserData(texture, &opaqueMark);
        return texture;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Texture* texture = fill(surface->pixels, surface->pitch) ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    MarkIfOpaque(texture, surface);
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
