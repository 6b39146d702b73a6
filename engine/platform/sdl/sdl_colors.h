// Engine colours as SDL colours.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::sdl {

// Rounds as lround would (every vertex of every frame comes through here): the sum is exact in double.
inline Uint8 ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // and NaN
    if (v >= 1.0f) return 255;
    return static_cast<Uint8>(static_cast<double>(v * 255.0f) + 0.5);
}
inline SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine::sdl
