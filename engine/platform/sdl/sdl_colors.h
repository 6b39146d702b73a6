// Engine colours as SDL colours.
#pragma once
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine::sdl {

inline Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
inline SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine::sdl
