// Colour constants of the tracing screens.
#pragma once
#include "engine/core/math.h"

// The colour constants of the tracing screens (the time bar uses green, yellow and red).
struct Colors {
    static constexpr engine::Color greenColor{0, 1, 0, 1};
    static constexpr engine::Color whiteColor{1, 1, 1, 1};
    static constexpr engine::Color yellowColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color redColor = engine::Color::FromBytes(255, 0, 0, 255);
    static constexpr engine::Color cyanColor = engine::Color::FromBytes(0, 255, 255, 255);
};
