// TextureFromRows: a texture whose pixels are written once, straight into it where the renderer allows;
// and the mark of textures with no transparent pixel.
#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <functional>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// What a fill of pixels did: failed, or wrote them and perhaps knows whether any is transparent.
enum class Filled { Failed, Opaque, SeeThrough, Unknown };

// Writes w x h pixels of ARGB8888 through `fill(pixels, pitch)`. SDL's software renderer keeps a
// texture's pixels in a surface of its own, so they are written there directly and no second
// copy of a large picture is ever held; other renderers get them through a passing surface. Null
// when `fill` fails or no texture can be made.
// A texture whose pixels are all opaque is marked so (see DrawnOpaque); the pixels are looked
// over for it only when the fill does not know.
SDL_Texture* TextureFromRows(SDL_Renderer* renderer, int w, int h, const std::function<Filled(void* pixels, int pitch)>& fill);

// Marks `texture` as opaque when every pixel of `surface` (its source) is.
void MarkIfOpaque(SDL_Texture* texture, const SDL_Surface* surface);
// Whether the texture may be copied without blending: no pixel of it is transparent. Copying
// a full-screen background so is several times cheaper than blending each of its pixels.
bool DrawnOpaque(SDL_Texture* texture);

// The smallest rectangle of texels holding every one that is not fully transparent (empty when
// none is). A ring's quarter in a square picture shows in a quarter of it: drawn turned, only that
// part need be. From an ARGB8888 surface, or the software renderer's streaming texture, whose
// pixels a lock shows where they lie (else all of it: another renderer's lock would not show them).
SDL_Rect VisibleTexels(const SDL_Surface* surface);
SDL_Rect VisibleTexels(SDL_Texture* texture);

}  // namespace engine::sdl
