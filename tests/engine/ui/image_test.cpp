// Tests of images: simple, filled and radial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;
using engine::test::UiFixture;

namespace {

// Half the absolute cross product of two edges; taking the absolute value makes the result the
// same for either winding.
float TriangleArea(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    Vector2 u = b.position - a.position, v = c.position - a.position;
    return std::fabs(u.x * v.y - u.y * v.x) / 2;
}

// Reads the vertices as separate triangles, three at a time. Overlapping triangles count twice, so
// a matching sum also speaks against doubled geometry. An empty list gives 0.
float Area(const std::vector<DrawVertex>& tris) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) sum += TriangleArea(tris[i], tris[i + 1], tris[i + 2]);
    return sum;
}

// Whether every vertex lies in the box, with a little slack.
bool AllWithin(const std::vector<DrawVertex>& tris, Vector2 lo, Vector2 hi) {
    // The slack is in world units and absorbs float rounding. An empty list passes, so this check
    // alone does not show that anything was drawn.
    const float e = 1e-4f;
    for (auto& v : tris)
        if (v.position.x < lo.x - e || v.position.x > hi.x + e || v.position.y < lo.y - e || v.position.y > hi.y + e)
            return false;
    return true;
}

// Shapes are checked by pairing Area with AllWithin: the area says how much is covered and the box
// says where. Neither is enough alone, since a wrong quarter has the right area.
class ImageTest : public UiFixture {
protected:
    // A 200 x 200 image centred on the canvas: world -s*100 .. s*100 on both axes.
    Image& Square() { return ImageBox("Star", canvasRect(), {0, 0}, {200, 200}); }
    // The EXPECT only records a failure and carries on, so at(0) is what stops an empty list, by
    // throwing. The command is returned as a copy and stays valid after the list is gone.
    DrawCommand Only(const DrawList& list) {
        EXPECT_EQ(list.commands.size(), 1u);
        return list.commands.at(0);
    }
    // Half the side of Square() in world units. It is computed while the fixture is being
    // constructed, right after its UiFixture base, so Scale() has to work by then, and a later
    // change of scale would not reach it.
    float h = 100 * Scale();
};

TEST_F(ImageTest, FillAmountIsClamped) {
    Image& img = Square();
    struct Case {
        float in, out;
    };
    // NAN needs its own case because each ordered comparison with it is false, so a clamp made of
    // plain comparisons can let it through; here it must become 0.
    for (Case k : {Case{-0.5f, 0}, Case{0, 0}, Case{0.3f, 0.3f}, Case{1, 1}, Case{1.5f, 1}, Case{NAN, 0}}) {
        img.set_fillAmount(k.in);
        EXPECT_FLOAT_EQ(img.fillAmount(), k.out) << k.in;
    }
}

TEST_F(ImageTest, RadialQuarterFromTopClockwiseCoversTheTopRightQuarter) {
    Image& img = Square();
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    img.fillOrigin = Image::OriginTop;
    img.fillClockwise = true;
    img.set_fillAmount(0.25f);
    const DrawCommand cmd = Only(Draw());
    // The whole square is 2h by 2h, so a quarter of it is h * h. With y pointing up, the top right
    // quarter is the box from (0, 0) to (h, h).
    EXPECT_NEAR(Area(cmd.triangles), h * h, 1e-6f);
    EXPECT_TRUE(AllWithin(cmd.triangles, {0, 0}, {h, h}));

    img.fillClockwise = false;
    const DrawCommand ccw = Only(Draw());
    EXPECT_NEAR(Area(ccw.triangles), h * h, 1e-6f);
    // Turning the other way from the same origin mirrors the quarter to the left of the vertical
    // axis.
    EXPECT_TRUE(AllWithin(ccw.triangles, {-h, 0}, {0, h}));
}

TEST_F(ImageTest, RadialFillsCoverTheirShareFromEachOrigin) {
    Image& img = Square();
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Radial360;
    struct Case {
        int origin;
        bool clockwise;
        float amount;
        Vector2 lo, hi;  // in half-sizes
    };
    // The sweep starts at the origin's side and turns about the centre: clockwise from the bottom
    // it passes the left side and reaches the top at 0.5. An eighth from the top is a triangle of
    // area h * h / 2 whose bounds still fit the whole quarter, so there the area is the sharper
    // check.
    const Case cases[] = {
        {Image::OriginBottom, true, 0.5f, {-1, -1}, {0, 1}},  // bottom, clockwise: the left half
        {Image::OriginRight, true, 0.5f, {-1, -1}, {1, 0}},   // right, clockwise: the bottom half
        {Image::OriginLeft, false, 0.5f, {-1, -1}, {1, 0}},   // left, counter-clockwise: the bottom half
        {Image::OriginBottom, false, 0.25f, {0, -1}, {1, 0}},
        {Image::OriginTop, true, 1.0f, {-1, -1}, {1, 1}},
        {Image::OriginTop, true, 0.125f, {0, 0}, {1, 1}},
    };
    for (const Case& k : cases) {
        img.fillOrigin = k.origin;
        img.fillClockwise = k.clockwise;
        img.set_fillAmount(k.amount);
        const DrawCommand cmd = Only(Draw());
        // 4 * h * h is the full square, so the expected area is simply the filled share of it.
        EXPECT_NEAR(Area(cmd.triangles), 4 * h * h * k.amount, 1e-6f) << k.origin << " " << k.amount;
        EXPECT_TRUE(AllWithin(cmd.triangles, k.lo * h, k.hi * h)) << k.origin << " " << k.amount;
    }
    // An amount of 0 must produce no command, not a command without triangles.
    img.set_fillAmount(0);
    EXPECT_TRUE(Draw().commands.empty());
    // Full, it is the whole picture in one quad: no triangle edge runs through a finished stroke.
    img.set_fillAmount(1);
    EXPECT_EQ(Only(Draw()).triangles.size(), 6u);
}

TEST_F(ImageTest, LinearFillsCropTheQuadAndItsTexture) {
    // The sprite is the right half of a 400-pixel-wide texture, so its u runs from 0.5 to 1. A
    // fill that measured u over the whole texture would show up in the check of uMax.
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = "ui/bar.svg";
    sprite->textureWidth = 400;
    sprite->textureHeight = 100;
    sprite->x = 200;
    sprite->width = 200;
    sprite->height = 100;
    Image& img = Square();
    img.sprite = sprite;
    img.type = Image::Type::Filled;
    img.fillMethod = Image::FillMethod::Horizontal;
    img.fillOrigin = Image::OriginHorizontalLeft;
    img.set_fillAmount(0.25f);
    const DrawCommand cmd = Only(Draw());
    EXPECT_EQ(cmd.texture, "ui/bar.svg");
    // A quarter of the width 2h is 0.5h, over the full height 2h. Filling from the left puts the
    // right edge at -h + 0.5h = -0.5h.
    EXPECT_NEAR(Area(cmd.triangles), 2 * h * 0.5f * h, 1e-6f);
    EXPECT_TRUE(AllWithin(cmd.triangles, {-h, -h}, {-0.5f * h, h}));
    float uMax = 0;
    for (auto& v : cmd.triangles) uMax = std::max(uMax, v.uv.x);
    // The texture must be cropped along with the quad, not squeezed into it: a quarter of the u
    // range 0.5 to 1 ends at 0.625.
    EXPECT_FLOAT_EQ(uMax, 0.5f + 0.5f * 0.25f);  // the right half of the texture, its first quarter

    img.fillMethod = Image::FillMethod::Vertical;
    img.fillOrigin = Image::OriginVerticalTop;
    const DrawCommand v = Only(Draw());
    // The amount is still 0.25, now measured down from the top: a strip 0.5h high, from y = 0.5h
    // to h.
    EXPECT_TRUE(AllWithin(v.triangles, {-h, 0.5f * h}, {h, h}));
    for (auto& p : v.triangles) EXPECT_LE(p.uv.y, 0.25f + 1e-6f);  // v runs down from the top
}

TEST_F(ImageTest, NativeSizeAndPreservedAspect) {
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 300;
    sprite->height = 150;
    Image& img = Square();
    img.sprite = sprite;
    // Anchors that are spread apart add a share of the parent's size to sizeDelta. Changing one
    // first checks that SetNativeSize still ends at exactly 300 x 150.
    img.rectTransform()->anchorMax = {1, 1};
    img.SetNativeSize();
    Rect r = img.rectTransform()->rect();
    EXPECT_FLOAT_EQ(r.width, 300);
    EXPECT_FLOAT_EQ(r.height, 150);
    auto hiRes = std::make_shared<Sprite>(*sprite);
    hiRes->pixelsPerUnit = 200;  // drawn at twice the density: half the canvas size
    img.sprite = hiRes;
    img.SetNativeSize();
    EXPECT_FLOAT_EQ(img.rectTransform()->rect().width, 150);
    // Goes back to the first sprite, so the aspect check below does not depend on the denser one.
    img.sprite = sprite;

    img.rectTransform()->sizeDelta = {200, 200};
    img.preserveAspect = true;
    const DrawCommand cmd = Only(Draw());
    // A 2:1 picture in a square: full width, half height, centred.
    EXPECT_NEAR(Area(cmd.triangles), 2 * h * h, 1e-6f);
    // The full width 2h with half the height, h, gives the area 2 * h * h, and centring leaves h /
    // 2 above and below the middle.
    EXPECT_TRUE(AllWithin(cmd.triangles, {-h, -h / 2}, {h, h / 2}));
}

TEST_F(ImageTest, CropToFillKeepsThePictureShapeAndCutsTheOverflowAroundThePivot) {
    // A 2:1 picture from the right half of its texture: u from 0.5 to 1, v from 0 (top) to 1.
    auto sprite = std::make_shared<Sprite>();
    sprite->width = 300;
    sprite->height = 150;
    sprite->textureWidth = 600;
    sprite->textureHeight = 150;
    sprite->x = 300;
    struct Case {
        // For a 200 x 200 box the 300 x 150 picture is scaled by its height, so 150 of its 300
        // pixels show: half of the u range 0.5 to 1, which is 0.25 wide. A centred pivot gives
        // 0.625 to 0.875 and a left pivot 0.5 to 0.75. For 400 x 100 the width decides and half of
        // v shows; pivot y = 0 keeps the bottom, 0.5 to 1, because v runs down.
        Vector2 size, pivot;
        float u0, u1, v0, v1;
    } cases[] = {
        {{200, 200}, {0.5f, 0.5f}, 0.625f, 0.875f, 0, 1},  // a square shows the middle of the width
        {{200, 200}, {0, 0.5f}, 0.5f, 0.75f, 0, 1},        // or its left part, pivoted on the left
        {{400, 100}, {0.5f, 0.5f}, 0.5f, 1, 0.25f, 0.75f},  // a wider box shows the middle of the height
        {{400, 100}, {0.5f, 0}, 0.5f, 1, 0.5f, 1},          // or its bottom part
        {{300, 150}, {0.5f, 0.5f}, 0.5f, 1, 0, 1},          // the picture's own shape shows it whole
    };
    Image& img = Square();
    img.sprite = sprite;
    img.cropToFill = true;
    for (const Case& c : cases) {
        img.rectTransform()->sizeDelta = c.size;
        img.rectTransform()->pivot = c.pivot;
        const DrawCommand cmd = Only(Draw());
        std::string what = std::to_string(c.size.x) + " x " + std::to_string(c.size.y);
        // Cropping changes the uv only; the quad still covers the whole box, whatever its shape.
        EXPECT_NEAR(Area(cmd.triangles), c.size.x * c.size.y * Scale() * Scale(), 1e-6f) << what << ": fills its box";
        // Both ranges start reversed, so the first vertex sets each end.
        float u0 = 1, u1 = 0, v0 = 1, v1 = 0;
        for (auto& v : cmd.triangles) {
            u0 = std::min(u0, v.uv.x), u1 = std::max(u1, v.uv.x);
            v0 = std::min(v0, v.uv.y), v1 = std::max(v1, v.uv.y);
        }
        EXPECT_NEAR(u0, c.u0, 1e-5f) << what;
        EXPECT_NEAR(u1, c.u1, 1e-5f) << what;
        EXPECT_NEAR(v0, c.v0, 1e-5f) << what;
        EXPECT_NEAR(v1, c.v1, 1e-5f) << what;
    }
    // Fitting inside wins: a 2:1 picture in a square is then whole and half as high.
    img.rectTransform()->sizeDelta = {200, 200};
    img.rectTransform()->pivot = {0.5f, 0.5f};
    // cropToFill is still on from the cases above, so both settings are active here, and the area
    // is that of a quad 2h wide and h high.
    img.preserveAspect = true;
    EXPECT_NEAR(Area(Only(Draw()).triangles), 2 * h * h, 1e-6f);
}

TEST_F(ImageTest, SlicedKeepsItsCornersAndStretchesTheRest) {
    // An 800 x 600 panel with 80-pixel borders, drawn at half a canvas unit a border pixel.
    auto sprite = std::make_shared<Sprite>();
    // The sprite is the whole texture, so the uv checks below can divide border pixels directly by
    // 800 and 600.
    sprite->width = sprite->textureWidth = 800;
    sprite->height = sprite->textureHeight = 600;
    Image& img = Square();
    img.sprite = sprite;
    img.type = Image::Type::Sliced;
    img.sliceBorder = {80, 80, 80, 80};
    // Each 80-pixel border is drawn 80 * 0.5 = 40 canvas units wide, whatever the size of the box.
    img.sliceScale = 0.5f;
    struct Case {
        Vector2 size;
        // Two 40-unit corners do not fit across 60 units, so in the 60 x 60 box they shrink to 30
        // each. A width of 80 is the limit where they just meet and keep their full 40.
        float corner;  // canvas units of each drawn corner
    } cases[] = {{{1600, 200}, 40}, {{200, 1600}, 40}, {{60, 60}, 30}, {{80, 300}, 40}};
    for (const Case& c : cases) {
        img.rectTransform()->sizeDelta = c.size;
        const DrawCommand cmd = Only(Draw());
        const std::string what = std::to_string(c.size.x) + " x " + std::to_string(c.size.y);
        EXPECT_NEAR(Area(cmd.triangles), c.size.x * c.size.y * Scale() * Scale(), 1e-3f) << what << ": fills its box";
        // The bottom-left corner quad: drawn square, from the picture's bottom-left 80 x 80 pixels.
        const float x0 = -c.size.x / 2 * Scale(), y0 = -c.size.y / 2 * Scale();
        // Caps the corner at half the box's shorter side; for the listed sizes this agrees with
        // the corner given in the case.
        const float side = std::min(c.corner, std::min(c.size.x, c.size.y) / 2) * Scale();
        // Looks for the inner corner of the bottom-left patch. Where the middle has no width, as
        // at 60 x 60, the right-hand patch begins at the same point with a different u, so the
        // first match has to carry the left patch's uv: the order of the vertices matters here.
        const auto corner = std::find_if(cmd.triangles.begin(), cmd.triangles.end(), [&](const DrawVertex& v) {
            return std::fabs(v.position.x - (x0 + side)) < 1e-4f && std::fabs(v.position.y - (y0 + side)) < 1e-4f;
        });
        ASSERT_NE(corner, cmd.triangles.end()) << what;
        // The inner corner lies 80 pixels in from the left, 80 / 800 = 0.1, and 80 up from the
        // bottom, which is 1 - 80 / 600 since v runs down. Shrunken corners still show all 80
        // pixels.
        EXPECT_NEAR(corner->uv.x, 0.1f, 1e-5f) << what;
        EXPECT_NEAR(corner->uv.y, 1 - 80.0f / 600, 1e-5f) << what;
    }
}

TEST_F(ImageTest, TextReachingPastItsMaskCarriesTheMaskToBeCutThere) {
    RectTransform& mask = Box("Strip", canvasRect(), {0, 0}, {400, 200});
    mask.gameObject().AddComponent<RectMask2D>();
    // The mask spans x from -200 to 200 and each letter is 180 wide. At 0 it covers -90 to 90 and
    // needs no cut; at 250 it covers 160 to 340 and crosses the edge; at 600 it starts at 510 and
    // is dropped.
    struct Case {
        float x;
        bool drawn, cut;
    } cases[] = {{0, true, false}, {250, true, true}, {600, false, false}};
    for (const Case& c : cases) {
        // The x in the name makes each letter's object distinct, so its command can be found by
        // source.
        RectTransform& rt = Box("Letter" + std::to_string(c.x), mask, {c.x, 0}, {180, 180});
        rt.gameObject().AddComponent<Text>().text = "J";
        const DrawList list = Draw();
        auto cmd = std::find_if(list.commands.begin(), list.commands.end(),
                                [&](const DrawCommand& d) { return d.source == rt.gameObject().name; });
        // Checks presence and absence alike: the letter at 600 passes only if it has no command.
        ASSERT_EQ(cmd != list.commands.end(), c.drawn) << c.x;
        if (cmd != list.commands.end()) {
            EXPECT_EQ(cmd->clipped, c.cut) << c.x;
            // The clip rectangle is the mask's own, in world units, not its overlap with the
            // letter: right edge 200, bottom edge -100.
            if (c.cut) {
                EXPECT_NEAR(cmd->clipMax.x, 200 * Scale(), 1e-4f);
                EXPECT_NEAR(cmd->clipMin.y, -100 * Scale(), 1e-4f);
            }
        }
        // Puts the letter away so that the next case draws only its own.
        rt.gameObject().SetActive(false);
    }
}

TEST_F(ImageTest, TextBecomesATextCommandInWorldUnits) {
    // A box 400 wide centred at x = 100 runs from -100 to 300, and its height of 100 puts the top
    // at 50. These are the edges checked below, times Scale().
    RectTransform& rt = Box("Score", canvasRect(), {100, 0}, {400, 100});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.text = "Skor : 70";
    text.fontSize = 54;
    text.alignment = TextAnchor::MiddleLeft;
    text.color = Color{0, 0, 1, 0.5f};
    const DrawCommand cmd = Only(Draw());
    EXPECT_TRUE(cmd.isText);
    EXPECT_EQ(cmd.text, "Skor : 70");
    EXPECT_EQ(cmd.source, "Score");
    // The font size is a length too, so it is scaled to world units like the rectangle.
    EXPECT_NEAR(cmd.fontSize, 54 * Scale(), 1e-6f);
    EXPECT_NEAR(cmd.rectMin.x, -100 * Scale(), 1e-5f);
    EXPECT_NEAR(cmd.rectMax.x, 300 * Scale(), 1e-5f);
    EXPECT_NEAR(cmd.rectMax.y, 50 * Scale(), 1e-5f);
    EXPECT_EQ(cmd.alignment, TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(cmd.color.a, 0.5f);
}

}  // namespace
