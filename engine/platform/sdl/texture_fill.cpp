// Filling a new texture with as few copies of its pixels as the renderer allows.
#include "engine/platform/sdl/texture_fill.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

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
        if (pixels) SDL_UnlockTexture(texture);
        if (!ok) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_Texture* texture = fill(surface->pixels, surface->pitch) ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace engine::sdl
