// Which triangle pairs may be drawn as a blit: only whole, unrotated, evenly coloured rectangles.
#include <gtest/gtest.h>

#include <cmath>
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

// `v` turned by `degrees` about (cx, cy).
std::vector<SDL_Vertex> Turned(std::vector<SDL_Vertex> v, float degrees, float cx, float cy) {
    const float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    for (SDL_Vertex& p : v) {
        const float x = p.position.x - cx, y = p.position.y - cy;
        p.position = {cx + x * c - y * s, cy + x * s + y * c};
    }
    return v;
}

TEST(QuadBlit, ATurnedPictureIsTrimmedToItsVisibleTexelsWithTheSameMapping) {
    // A 100 x 100 picture on a 200 x 200 pixel square turned by 30 degrees; its visible texels are
    // its top-right quarter (a quarter of a ring in a square picture).
    const std::vector<SDL_Vertex> whole = Turned(Quad(100, 100, 300, 300), 30, 200, 200);
    std::vector<SDL_Vertex> v = whole;
    ASSERT_TRUE(TrimToVisible(v.data(), 100, 100, SDL_Rect{50, 0, 50, 50}));
    // Where the untrimmed quad puts a texture coordinate (bilinear on a parallelogram is exact).
    auto mapped = [&](SDL_FPoint uv) {
        const SDL_FPoint o = whole[1].position, right = whole[2].position, down = whole[0].position;
        return SDL_FPoint{o.x + uv.x * (right.x - o.x) + uv.y * (down.x - o.x), o.y + uv.x * (right.y - o.y) + uv.y * (down.y - o.y)};
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(v[i].tex_coord.x, whole[i].tex_coord.x == 0 ? 0.49f : 1.0f, 1e-6f) << "a texel to spare";
        EXPECT_NEAR(v[i].tex_coord.y, whole[i].tex_coord.y == 0 ? 0.0f : 0.51f, 1e-6f);
        const SDL_FPoint at = mapped(v[i].tex_coord);
        EXPECT_NEAR(v[i].position.x, at.x, 1e-3f);
        EXPECT_NEAR(v[i].position.y, at.y, 1e-3f);
    }

    struct Case {
        const char* what;
        std::vector<SDL_Vertex> v;
        SDL_Rect visible;
    };
    auto twoColours = whole;
    twoColours[5].color = SDL_Color{255, 0, 0, 255};
    auto bent = whole;
    bent[5].position.x += 4;  // the fourth corner off the parallelogram
    const Case untouched[] = {
        {"all of it visible", whole, {0, 0, 100, 100}},
        {"nearly all of it", whole, {0, 0, 95, 95}},
        {"nothing visible", whole, {0, 0, 0, 0}},
        {"corners of two colours", twoColours, {50, 0, 50, 50}},
        {"not a parallelogram", bent, {50, 0, 50, 50}},
    };
    for (const Case& c : untouched) {
        std::vector<SDL_Vertex> same = c.v;
        EXPECT_FALSE(TrimToVisible(same.data(), 100, 100, c.visible)) << c.what;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(same[i].position.x, c.v[i].position.x) << c.what;
    }
}

}  // namespace
}  // namespace engine::sdl
