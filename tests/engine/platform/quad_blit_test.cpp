// Which triangle pairs may be drawn as a blit: only whole, unrotated, evenly coloured rectangles.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/sdl/quad_blit.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// The corners in the order the sprite and UI builders write them: bottom left, top left, top right,
// bottom left, top right, bottom right (y grows downwards in pixels).
std::vector<SDL_Vertex> Quad(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1) {
    SDL_Vertex bl{{x0, y1}, kWhite, {u0, v1}}, tl{{x0, y0}, kWhite, {u0, v0}}, tr{{x1, y0}, kWhite, {u1, v0}},
        br{{x1, y1}, kWhite, {u1, v1}};
    return {bl, tl, tr, bl, tr, br};
}

TEST(QuadBlit, WholeUnrotatedRectanglesBlitAndEverythingElseStaysTriangles) {
    auto plain = AsQuadBlit(Quad(10, 20, 110, 70).data(), 64, 32);
    ASSERT_TRUE(plain);
    EXPECT_FLOAT_EQ(plain->dst.x, 10);
    EXPECT_FLOAT_EQ(plain->dst.w, 100);
    EXPECT_FLOAT_EQ(plain->dst.h, 50);
    EXPECT_EQ(plain->src.w, 64);
    EXPECT_EQ(plain->src.h, 32);
    EXPECT_EQ(plain->flip, SDL_FLIP_NONE);

    auto mirrored = AsQuadBlit(Quad(0, 0, 10, 10, 1, 0, 0, 1).data(), 8, 8);
    ASSERT_TRUE(mirrored);
    EXPECT_EQ(mirrored->flip, SDL_FLIP_HORIZONTAL);
    auto part = AsQuadBlit(Quad(0, 0, 10, 10, 0.25f, 0.5f, 0.75f, 1).data(), 8, 8);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->src.x, 2);
    EXPECT_EQ(part->src.y, 4);
    EXPECT_EQ(part->src.w, 4);
    ASSERT_TRUE(AsQuadBlit(Quad(0, 0, 10, 10).data(), 0, 0)) << "plain colour";
    // A 1920 x 1080 background cut to a 2340 x 1080 screen: rows 96.9 to 983.1, a tenth of a texel
    // from whole ones, a tenth of a pixel on the screen.
    const float cut = (1 - 1920.0f / 1080 / (2340.0f / 1080)) / 2;
    auto background = AsQuadBlit(Quad(0, 0, 2340, 1080, 0, cut, 1, 1 - cut).data(), 1920, 1080);
    ASSERT_TRUE(background);
    EXPECT_EQ(background->src.y, 97);
    EXPECT_EQ(background->src.h, 983 - 97);
    EXPECT_EQ(background->src.w, 1920);

    struct Case {
        const char* what;
        std::vector<SDL_Vertex> v;
        int tw, th;
    };
    auto rotated = Quad(0, 0, 10, 10);
    rotated[1].position.x += 3;  // top left moved: no longer a rectangle
    rotated[4].position.x += 3;
    auto twoColours = Quad(0, 0, 10, 10);
    twoColours[5].color = SDL_Color{255, 0, 0, 255};
    auto sameTriangleTwice = Quad(0, 0, 10, 10);
    sameTriangleTwice[3] = sameTriangleTwice[0];
    sameTriangleTwice[4] = sameTriangleTwice[1];
    sameTriangleTwice[5] = sameTriangleTwice[2];
    auto overlapping = Quad(0, 0, 10, 10);
    overlapping[3] = overlapping[1];  // second half: top left, top right, bottom right
    auto skewedUv = Quad(0, 0, 10, 10);
    skewedUv[2].tex_coord.y = 0.5f;
    auto notANumber = Quad(0, 0, 10, 10);
    notANumber[0].position.x = NAN;
    const Case cases[] = {
        {"a sheared quad", rotated, 8, 8},
        {"corners of two colours", twoColours, 8, 8},
        {"one triangle twice", sameTriangleTwice, 8, 8},
        {"two halves that overlap and leave a corner out", overlapping, 8, 8},
        {"texture coordinates that do not follow the edges", skewedUv, 8, 8},
        {"a third of a texel", Quad(0, 0, 10, 10, 0, 0, 0.3333f, 1), 8, 8},
        {"outside the texture", Quad(0, 0, 10, 10, 0, 0, 2, 1), 8, 8},
        {"no width", Quad(5, 0, 5, 10), 8, 8},
        {"a position that is not a number", notANumber, 8, 8},
    };
    for (const auto& c : cases) EXPECT_FALSE(AsQuadBlit(c.v.data(), c.tw, c.th)) << c.what;
}

}  // namespace
}  // namespace engine::sdl
