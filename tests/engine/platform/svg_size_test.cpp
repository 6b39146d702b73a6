// Tests of reading the declared size of an SVG document.
#include <gtest/gtest.h>

#include "engine/platform/sdl/svg_size.h"

namespace engine::sdl {
namespace {

// Each row pairs raw text with the width and height expected from it, or nullopt when no usable
// size is declared. Units and fractions are dropped, so 120.4px by 90px reads as 120 by 90, and
// stroke-width must not be taken for width. A percentage, a zero, a negative or huge number and a
// tag cut off inside a value all give no size.
TEST(SvgSize, ReadsTheRootElementsDeclaredSizeOnly) {
    using Size = std::optional<std::pair<int, int>>;
    struct Case {
        const char* text;
        Size expected;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="512" height="256" viewBox="0 0 512 256">)", Size{{512, 256}}},
        {R"(<?xml version="1.0"?><svg height='90px' width='120.4px'><rect width="9" height="9"/></svg>)", Size{{120, 90}}},
        {"<svg\n  width=\"64\"\n  height = \"48\">", Size{{64, 48}}},
        {R"(<svg stroke-width="3" width="10" height="20">)", Size{{10, 20}}},
        {R"(<svg viewBox="0 0 10 10"><rect width="5" height="5"/></svg>)", std::nullopt},
        {R"(<svg width="100%" height="100%">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg width="99999999" height="10">)", std::nullopt},
        {R"(<svg width="-5" height="10">)", std::nullopt},
        {R"(<svg width="12" height="10)", std::nullopt},
        {"not an svg at all", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(SvgDeclaredSize(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace engine::sdl
