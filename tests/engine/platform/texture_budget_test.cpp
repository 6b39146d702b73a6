// The texture cache past its memory budget: old textures go, the frame being drawn keeps its own.
#include "sdl_fixture.h"

#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

// A 40 x 20 picture of one colour: 3200 bytes of texture at the default scale.
std::string Bar(const char* colour) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">") +
           "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}
// Four bytes a texel, so 3200 bytes a bar. The tests set budgets in multiples of this and compare
// totals exactly, so it must follow the size drawn by Bar.
constexpr std::size_t kBarBytes = 40 * 20 * 4;

class TextureBudget : public SdlFixture {
protected:
    // Only sets the object up; nothing is drawn until Render. The renderer is returned so that a
    // test can switch the picture on and off between frames.
    SpriteRenderer& Show(const std::string& key, const char* colour, Vector2 at) {
        DefinePicture(key, Bar(colour));
        auto& go = GameObject::Create(key);
        go.transform().localPosition = {at.x, at.y, 0};
        auto& renderer = go.AddComponent<SpriteRenderer>();
        renderer.sprite = LoadSprite(key);
        return renderer;
    }
};

TEST_F(TextureBudget, TexturesUsedLongestAgoGoAndComeBackWhenDrawnAgain) {
    // Room for two of the three bars: 6400 bytes.
    textures_->SetBudget(kBarBytes * 2);
    SpriteRenderer& red = Show("made/red.svg", "#ff0000", {0, 0});
    SpriteRenderer& green = Show("made/green.svg", "#00ff00", {0, 0});
    SpriteRenderer& blue = Show("made/blue.svg", "#0000ff", {0, 0});
    // Each pass leaves one renderer enabled, so three frames use red, green and blue in that
    // order. The third would bring the total to 9600 bytes, and one texture has to go.
    for (SpriteRenderer* shown : {&red, &green, &blue}) {
        for (SpriteRenderer* r : {&red, &green, &blue}) r->set_enabled(r == shown);
        Render();
    }
    EXPECT_EQ(textures_->size(), 2u);  // red, drawn longest ago, went
    EXPECT_LE(textures_->bytes(), kBarBytes * 2);

    // Red is no longer in the cache, so this frame has to make its texture again and still end
    // within the budget.
    for (SpriteRenderer* r : {&red, &green, &blue}) r->set_enabled(r == &red);
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 255, 0, 0)) << Describe(PixelAtWorld({0, 0}));
    EXPECT_LE(textures_->bytes(), kBarBytes * 2);
}

TEST_F(TextureBudget, AFrameThatNeedsMoreThanTheBudgetStillDrawsEveryPicture) {
    // One frame needs three times this budget. The bars stand three units apart so that each can
    // be checked at its own centre.
    textures_->SetBudget(kBarBytes);
    Show("made/red.svg", "#ff0000", {-3, 0});
    Show("made/green.svg", "#00ff00", {0, 0});
    Show("made/blue.svg", "#0000ff", {3, 0});
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({-3, 0}), 255, 0, 0)) << Describe(PixelAtWorld({-3, 0}));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 255, 0)) << Describe(PixelAtWorld({0, 0}));
    EXPECT_TRUE(Near(PixelAtWorld({3, 0}), 0, 0, 255)) << Describe(PixelAtWorld({3, 0}));
    EXPECT_EQ(textures_->bytes(), kBarBytes * 3);
}

TEST_F(TextureBudget, TrimmingForANewScreenKeepsOnlyThePicturesOfTheFrameOnScreen) {
    SpriteRenderer& red = Show("made/red.svg", "#ff0000", {-3, 0});
    SpriteRenderer& green = Show("made/green.svg", "#00ff00", {3, 0});
    Render();
    // The next frame draws green alone, which leaves red cached but not on screen.
    red.set_enabled(false);
    Render();
    // Even a limit of zero bytes must spare green, which the last frame drew.
    textures_->TrimTo(0);
    EXPECT_EQ(textures_->size(), 1u);
    EXPECT_EQ(textures_->bytes(), kBarBytes);
    red.set_enabled(true);
    green.set_enabled(false);
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({-3, 0}), 255, 0, 0)) << Describe(PixelAtWorld({-3, 0}));
}

}  // namespace
}  // namespace engine::test
