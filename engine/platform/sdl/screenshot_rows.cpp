// The rows of a screenshot, read from where the pixels already are, a band at a time.
#include "engine/platform/sdl/screenshot_rows.h"

#include <SDL.h>

namespace engine::sdl {

namespace {

// A row of 32-bit pixels with red, green and blue in bits 16, 8 and 0 (alpha in 24 or none) as RGBA.
void ArgbToRgba(const Uint32* in, int width, bool alpha, std::uint8_t* out) {
    // Output is packed, four bytes a pixel: 0x80FF4020 becomes FF 40 20 80, or FF 40 20 FF when
    // the top byte carries no alpha.
    for (int x = 0; x < width; ++x, out += 4) {
        const Uint32 p = in[x];
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
        out[3] = alpha ? static_cast<std::uint8_t>(p >> 24) : 255;
    }
}

}  // namespace

// The returned reader keeps the bare pointer, so the surface must outlive it.
PngRows SurfaceRows(SDL_Surface* surface) {
    return [surface](int first, int count, std::uint8_t* rgba, std::string& error) {
        // Surfaces that need locking have valid `pixels` only while locked; a failed lock returns
        // here, with nothing to unlock.
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
            error = SDL_GetError();
            return false;
        }
        const Uint32 format = surface->format->format;
        const int width = surface->w;
        bool ok = true;
        // The source steps by `pitch`, which may include padding, while the output steps by
        // exactly width * 4.
        for (int y = first; ok && y < first + count; ++y, rgba += static_cast<std::size_t>(width) * 4) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
            // SDL's RGB888 is a 32-bit format too, with an unused top byte, so both can share the
            // shifts.
            if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
                ArgbToRgba(reinterpret_cast<const Uint32*>(row), width, format == SDL_PIXELFORMAT_ARGB8888, rgba);
            } else if (SDL_ConvertPixels(width, 1, format, row, surface->pitch, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) != 0) {
                // Ends the loop through `ok` rather than returning, so that the unlock below still
                // runs.
                error = SDL_GetError();
                ok = false;
            }
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        return ok;
    };
}

PngRows RendererRows(SDL_Renderer* renderer, int width) {
    return [renderer, width](int first, int count, std::uint8_t* rgba, std::string& error) {
        // Reads the current render target, so this must run before the frame is presented.
        const SDL_Rect band{0, first, width, count};
        if (SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_RGBA32, rgba, width * 4) == 0) return true;
        error = SDL_GetError();
        return false;
    };
}

}  // namespace engine::sdl
