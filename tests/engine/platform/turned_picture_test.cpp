// Pictures turned a quarter or a half turn, or mirrored, keep their turn on the screen: SDL's software
// renderer would draw such a rectangle as a plain copy of the texture.
#include "sdl_fixture.h"

#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

using TurnedPicture = SdlFixture;

TEST_F(TurnedPicture, ATwoColourPictureShowsEachHalfWhereItsTurnPutsIt) {
    // Left half red, right half blue, 100 x 100 pixels: one world unit at 100 pixels a unit.
    DefinePicture("made/halves.svg",
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                  "<rect x=\"0\" y=\"0\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                  "<rect x=\"50\" y=\"0\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    struct Case {
        float turn;
        Vector3 scale;
        Vector2 redAt, blueAt;  // offsets from the centre, world units
    } cases[] = {
        {0, {2, 2, 1}, {-0.5f, 0}, {0.5f, 0}},  {90, {2, 2, 1}, {0, -0.5f}, {0, 0.5f}},
        {180, {2, 2, 1}, {0.5f, 0}, {-0.5f, 0}}, {-90, {2, 2, 1}, {0, 0.5f}, {0, -0.5f}},
        {270, {2, 2, 1}, {0, 0.5f}, {0, -0.5f}}, {0, {-2, 2, 1}, {0.5f, 0}, {-0.5f, 0}},
    };
    auto& go = GameObject::Create("Halves");
    auto& renderer = go.AddComponent<SpriteRenderer>();
    renderer.sprite = LoadSprite("made/halves.svg");
    // Several places, since whether the turned corners come out exactly upright depends on rounding.
    for (float x : {-5.0f, -2.5f, 0.0f, 1.25f, 3.0f, 5.5f})
        for (const Case& c : cases) {
            go.transform().localPosition = {x, 0, 0};
            go.transform().localEulerAngles = {0, 0, c.turn};
            go.transform().localScale = c.scale;
            Render();
            SDL_Color red = PixelAtWorld(c.redAt + Vector2{x, 0}), blue = PixelAtWorld(c.blueAt + Vector2{x, 0});
            EXPECT_TRUE(Near(red, 255, 0, 0)) << "at " << x << " turn " << c.turn << ": " << Describe(red);
            EXPECT_TRUE(Near(blue, 0, 0, 255)) << "at " << x << " turn " << c.turn << ": " << Describe(blue);
        }
}

TEST_F(TurnedPicture, APictureKnowsWhichOfItsTexelsShow) {
    // Raster scale 1: the texels are the declared pixels.
    struct Case {
        const char* what;
        const char* shape;
        SDL_Rect visible;
    } cases[] = {
        {"a quarter", "<rect x=\"60\" y=\"0\" width=\"40\" height=\"30\" fill=\"#ff0000\"/>", {60, 0, 40, 30}},
        {"two corners apart", "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>"
                              "<rect x=\"80\" y=\"70\" width=\"10\" height=\"10\" fill=\"#ff0000\"/>", {0, 0, 90, 80}},
        {"nothing", "", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string key = std::string("made/") + c.what + ".svg";
        DefinePicture(key, std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">") +
                               c.shape + "</svg>");
        const auto& visible = textures_->Get(key).visible;
        ASSERT_TRUE(visible) << c.what;
        EXPECT_EQ(visible->x, c.visible.x) << c.what;
        EXPECT_EQ(visible->y, c.visible.y) << c.what;
        EXPECT_EQ(visible->w, c.visible.w) << c.what;
        EXPECT_EQ(visible->h, c.visible.h) << c.what;
    }
    WritePicture("pictures/Solid.png", 8, 8, 10, 20, 30);
    const auto& solid = textures_->Get("pictures/Solid.png").visible;
    EXPECT_TRUE(!solid || (solid->x == 0 && solid->y == 0 && solid->w == 8 && solid->h == 8)) << "an opaque picture shows all of it";
}

}  // namespace
}  // namespace engine::test
