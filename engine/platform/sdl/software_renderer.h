// IsSoftwareRenderer: whether SDL draws on the CPU, into surfaces whose pixels lie in reach.
#pragma once
#include <SDL.h>

namespace engine::sdl {

// SDL's software renderer: a texture's pixels are a surface of its own, the target's stay between
// frames, and turned or scaled pictures cost their every pixel, so several parts draw differently on it.
inline bool IsSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace engine::sdl
