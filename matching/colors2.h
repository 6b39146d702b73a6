// The fixed colours of the matching package.
#pragma once
#include "engine/core/math.h"

// Holds five opaque colours as compile-time constants with channels from 0 to 1; channels written
// as bytes are divided by 255, so 235 becomes about 0.92.
struct Colors2 {
    static constexpr engine::Color greenColor{0, 1, 0, 1};
    static constexpr engine::Color whiteColor{1, 1, 1, 1};
    static constexpr engine::Color yellowColor{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    static constexpr engine::Color redColor{255.0f / 255.0f, 0, 0, 255.0f / 255.0f};
    static constexpr engine::Color cyanColor{0, 255.0f / 255.0f, 255.0f / 255.0f, 255.0f / 255.0f};
};
