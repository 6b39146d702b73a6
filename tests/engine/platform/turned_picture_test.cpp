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

}  // namespace
}  // namespace engine::test
