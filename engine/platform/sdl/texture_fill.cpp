// Filling a new texture with as few copies of its pixels as the renderer allows.
#include "engine/platform/sdl/texture_fill.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/sdl/software_renderer.h"

namespace engine::sdl {

namespace {

// The address marking opaque textures in their user data.
char opaqueMark;

// The alpha bytes of a row are ANDed together, so 0xff survives only when each pixel has it:
// 0xff102030 and 0x80ffffff leave 0x80000000, and the answer is false. The test comes once a row,
// which keeps the inner loop free of branches yet stops early on a see-through picture.
bool AllOpaque(const void* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        // The pitch counts bytes and may be more than w * 4, so rows are stepped through a char
        // pointer.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(pixels) + static_cast<std::size_t>(y) * pitch);
        Uint32 all = 0xff000000u;
        for (int x = 0; x < w; ++x) all &= row[x];
        if ((all & 0xff000000u) != 0xff000000u) return false;
    }
    return true;
}

SDL_Rect VisibleIn(const void* pixels, int pitch, int w, int h) {
    // The minimums start past the far edge and the maximums at -1, so the first visible pixel sets
    // all four; maxX still at -1 means none was found.
    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(pixels) + static_cast<std::size_t>(y) * pitch);
        int first = 0;
        while (first < w && (row[first] >> 24) == 0) ++first;
        if (first == w) continue;
        // This scan needs no bound of its own: the row has a visible pixel at `first`, which stops
        // it.
        int last = w - 1;
        while ((row[last] >> 24) == 0) --last;
        minX = std::min(minX, first), maxX = std::max(maxX, last);
        minY = std::min(minY, y), maxY = y;
    }
    // Both bounds are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
    return maxX < 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

}  // namespace

SDL_Texture* TextureFromRows(SDL_Renderer* renderer, int w, int h, const std::function<Filled(void* pixels, int pitch)>& fill) {
    if (w <= 0 || h <= 0) return nullptr;
    // Only Unknown costs a look over the pixels; SeeThrough is taken at its word.
    auto opaque = [&](Filled filled, const void* pixels, int pitch) {
        return filled == Filled::Opaque || (filled == Filled::Unknown && AllOpaque(pixels, pitch, w, h));
    };
    if (IsSoftwareRenderer(renderer)) {
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return nullptr;
        void* pixels = nullptr;
        int pitch = 0;
        const Filled filled = SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0 ? fill(pixels, pitch) : Filled::Failed;
        // Asked before the unlock, since the pixel pointer is good only while the lock is held.
        const bool solid = filled != Filled::Failed && opaque(filled, pixels, pitch);
        // `pixels` stays null when the lock failed, and then there is nothing to unlock.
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
    // The texture gets its own copy of the pixels, so the surface can be freed below on success
    // and failure alike.
    SDL_Texture* texture = filled != Filled::Failed ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        if (opaque(filled, surface->pixels, surface->pitch)) SDL_SetTextureUserData(texture, &opaqueMark);
    }
    SDL_FreeSurface(surface);
    return texture;
}

void MarkIfOpaque(SDL_Texture* texture, const SDL_Surface* surface) {
    // AllOpaque reads 32-bit pixels with alpha in the top byte; a surface of another format is
    // left unmarked.
    if (texture && surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 &&
        AllOpaque(surface->pixels, surface->pitch, surface->w, surface->h))
        SDL_SetTextureUserData(texture, &opaqueMark);
}

// The address is compared, not what it points to, so other user data cannot pass for the mark.
bool DrawnOpaque(SDL_Texture* texture) { return texture && SDL_GetTextureUserData(texture) == &opaqueMark; }

SDL_Rect VisibleTexels(const SDL_Surface* surface) {
    if (!surface) return {0, 0, 0, 0};
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return {0, 0, surface->w, surface->h};
    return VisibleIn(surface->pixels, surface->pitch, surface->w, surface->h);
}

SDL_Rect VisibleTexels(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0) return {0, 0, 0, 0};
    void* pixels = nullptr;
    int pitch = 0;
    // The lock is tried last, so each way into the whole-texture answer leaves without one held.
    if (format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return {0, 0, w, h};
    const SDL_Rect visible = VisibleIn(pixels, pitch, w, h);
    SDL_UnlockTexture(texture);
    return visible;
}

}  // namespace engine::sdl
