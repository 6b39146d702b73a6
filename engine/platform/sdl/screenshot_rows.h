// The rows of a screenshot, read from where the pixels already are, a band at a time.
#pragma once
#include "engine/platform/sdl/png_stream.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine::sdl {

// The rows of a surface the software renderer drew on (its drawing flushed first), each converted
// to RGBA as it is asked for.
PngRows SurfaceRows(SDL_Surface* surface);

// The rows of what `renderer` drew, `width` pixels wide, read back a band at a time (a GPU's frame).
PngRows RendererRows(SDL_Renderer* renderer, int width);

}  // namespace engine::sdl
