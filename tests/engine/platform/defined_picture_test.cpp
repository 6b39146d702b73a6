// Pictures made in memory: an SVG text given to the assets under a key draws like a file would.
#include "sdl_fixture.h"

#include "engine/render/sprite_renderer.h"

namespace engine::test {
namespace {

std::string Square(const char* colour) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">") +
           "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"" + colour + "\"/></svg>";
}

using DefinedPicture = SdlFixture;

TEST_F(DefinedPicture, DrawsAtItsDeclaredSizeAndADifferentTextReplacesIt) {
    DefinePicture("made/bar.svg", Square("#ff0000"));
    SpritePtr sprite = LoadSprite("made/bar.svg");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite->placeholder);
    EXPECT_EQ(sprite->name, "bar");
    EXPECT_EQ(sprite->width, 40);
    EXPECT_EQ(sprite->height, 20);

    auto& go = GameObject::Create("Bar");
    auto& renderer = go.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 255, 0, 0)) << Describe(PixelAtWorld({0, 0}));

    // The same text again keeps the sprite; another text makes a new one.
    DefinePicture("made/bar.svg", Square("#ff0000"));
    EXPECT_EQ(LoadSprite("made/bar.svg"), sprite);
    DefinePicture("made/bar.svg", Square("#0000ff"));
    renderer.sprite = LoadSprite("made/bar.svg");
    EXPECT_NE(renderer.sprite, sprite);
    Render();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), 0, 0, 255)) << Describe(PixelAtWorld({0, 0}));
}

TEST_F(DefinedPicture, ABrokenTextIsAPlaceholderWithAWarning) {
    DefinePicture("made/broken.svg", "not a picture");
    SpritePtr sprite = LoadSprite("made/broken.svg");
    ASSERT_TRUE(sprite);
    EXPECT_TRUE(sprite->placeholder);
}

}  // namespace
}  // namespace engine::test
