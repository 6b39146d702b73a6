// TextureFromRows: a texture whose pixels are written once, straight into it where the renderer allows.
#pragma once
#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// Writes w x h pixels of ARGB8888 through `fill(pixels, pitch)`. SDL's software renderer keeps a
// texture's pixels in a surface of its own, so they are written there directly and no second
// copy of a large picture is ever held; other renderers get them through a passing surface. Null
// when `fill` fails or no texture can be made.
SDL_Texture* TextureFromRows(SDL_Renderer* renderer, int w, int h, const std::function<bool(void* pixels, int pitch)>& fill);

}  // namespace engine::sdl
