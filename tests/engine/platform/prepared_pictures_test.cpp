// Turned, scaled and tinted pictures on the software renderer: drawn into a texture of their own once
// drawn a second time, found again after a whole-pixel move, and let go of when unused, within the budget.
#include "sdl_fixture.h"

#include <cmath>
#include <vector>

namespace engine::test {
namespace {

// A quad of a picture centred at (x, y), `w` x `h` world units, turned by `degrees`.
DrawCommand Picture(const std::string& key, float x, float y, float w, float h, float degrees, Color tint = Color::white()) {
    DrawCommand c;
    c.texture = key;
    c.source = key;
    const float r = degrees * Mathf::Deg2Rad, hw = w / 2, hh = h / 2;
    auto at = [&](float dx, float dy) { return Vector2{x + dx * std::cos(r) - dy * std::sin(r), y + dx * std::sin(r) + dy * std::cos(r)}; };
    const DrawVertex a{at(-hw, -hh), {0, 1}, tint}, b{at(hw, -hh), {1, 1}, tint}, t{at(hw, hh), {1, 0}, tint}, d{at(-hw, hh), {0, 0}, tint};
    c.triangles = {a, b, t, a, t, d};
    return c;
}

class PreparedPicturesTest : public SdlFixture {
protected:
    PreparedPicturesTest() {
        // Left half red, right half blue: a wrong turn, flip or offset shows at once.
        DefinePicture("made/halves.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
                      "<rect x=\"0\" y=\"0\" width=\"20\" height=\"40\" fill=\"#ff0000\"/>"
                      "<rect x=\"20\" y=\"0\" width=\"20\" height=\"40\" fill=\"#0000ff\"/></svg>");
    }

    static DrawList Frame(std::vector<DrawCommand> commands) {
        DrawList list;
        list.clearColor = Color::FromBytes(0, 0, 80);
        list.commands = std::move(commands);
        return list;
    }

    std::vector<Uint32> Pixels(SDL_Rect r) {
        std::vector<Uint32> pixels(static_cast<std::size_t>(r.w * r.h));
        SDL_RenderReadPixels(target_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, pixels.data(), r.w * 4);
        return pixels;
    }
};

TEST_F(PreparedPicturesTest, APictureKeepsItsLookAndItsTextureWhenMovedByWholePixels) {
    struct Case {
        const char* what;
        float w, h, turn;
        Color tint;
    } cases[] = {
        {"turned", 2, 2, 30, Color::white()},
        {"scaled", 3.5f, 2.5f, 0, Color::white()},
        {"tinted", 2, 2, 0, Color{1, 0.5f, 0.5f, 1}},
        {"turned and half clear", 2, 2, -50, Color{1, 1, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The turned halves are where the turn puts them: red towards the turned left, blue the right.
        auto expectHalves = [&](const char* drawn) {
            const float r = c.turn * Mathf::Deg2Rad;
            const Vector2 left{-1 - 0.5f * std::cos(r), -0.5f * std::sin(r)}, right{-1 + 0.5f * std::cos(r), 0.5f * std::sin(r)};
            const SDL_Color red = PixelAtWorld(left), blue = PixelAtWorld(right);
            const float a = c.tint.a;
            EXPECT_TRUE(Near(red, static_cast<int>(255 * c.tint.r * a), 0, static_cast<int>(80 * (1 - a)))) << drawn << Describe(red);
            EXPECT_TRUE(Near(blue, 0, 0, static_cast<int>(255 * c.tint.b * a + 80 * (1 - a)))) << drawn << Describe(blue);
        };
        const std::size_t before = drawer_->prepared().count();
        // At 18 pixels a unit, one unit to the right is exactly 18 pixels.
        Render(Frame({Picture("made/halves.svg", -1, 0, c.w, c.h, c.turn, c.tint)}));
        EXPECT_EQ(drawer_->prepared().count(), before) << "drawn once: no texture yet";
        expectHalves("directly: ");
        Render(Frame({Picture("made/halves.svg", -2, 0, c.w, c.h, c.turn, c.tint)}));
        const std::size_t prepared = drawer_->prepared().count();
        EXPECT_EQ(prepared, before + 1) << "drawn again: a texture";
        const std::vector<Uint32> left = Pixels({80, 30, 90, 120});
        Render(Frame({Picture("made/halves.svg", -1, 0, c.w, c.h, c.turn, c.tint)}));
        EXPECT_EQ(drawer_->prepared().count(), prepared) << "the same texture, not a second one";
        EXPECT_EQ(Pixels({98, 30, 90, 120}), left);
        expectHalves("prepared: ");
    }
}

TEST_F(PreparedPicturesTest, APictureGrowingEveryFrameKeepsNoTexturesButOneScratch) {
    // A new look every frame, as a letter zooming in: three copies of it, two the same a whole
    // number of pixels apart (a look drawn twice in one frame), one tinted.
    auto frame = [](int i) {
        const float size = 2 + 0.1f * static_cast<float>(i);
        return Frame({Picture("made/halves.svg", -2, 0, size, size, 20), Picture("made/halves.svg", 0, 0, size, size, 20),
                      Picture("made/halves.svg", 2, 0, size, size, 20, Color{1, 0.5f, 0.5f, 1})});
    };
    for (int i = 0; i < 12; ++i) {
        Render(frame(i));
        ASSERT_EQ(drawer_->prepared().count(), 0u) << "frame " << i;
        ASSERT_LE(drawer_->prepared().noted(), 2u * (sdl::PreparedPictures::kNotedFrames + 1)) << "frame " << i;
        // The larger, turned by 20 degrees, at 18 pixels a unit.
        ASSERT_LE(drawer_->prepared().scratchBytes(), static_cast<std::size_t>(std::pow((2 + 0.1f * i) * 1.3f * 18 + 2, 2) * 4)) << "frame " << i;
        ASSERT_GT(drawer_->prepared().scratchBytes(), 0u);
    }
    Render(Frame({}));
    EXPECT_EQ(drawer_->prepared().scratchBytes(), 0u) << "a frame without new looks lets it go";
}

TEST_F(PreparedPicturesTest, ALookKeptForTwoFramesDrawsAgainIntoATextureOfItsSize) {
    // The same size on screen, a new look every second frame, and corners that one look covers and
    // the next does not.
    auto frame = [](int i) {
        return Frame({Picture("made/halves.svg", 0, 0, 2, 2, i % 2 ? -30.0f : 30.0f, Color{1, 1, 1, 1 - 0.05f * static_cast<float>(i)})});
    };
    const SDL_Rect around{130, 60, 60, 60};
    Render(frame(0));
    Render(frame(0));
    const std::vector<Uint32> first = Pixels(around);
    for (int i = 1; i <= 10; ++i) {
        Render(frame(i));
        Render(frame(i));
        ASSERT_LE(drawer_->prepared().count(), 3u) << "look " << i << ": textures of older looks are drawn again";
    }
    // Its first look, drawn again into a texture that showed another, shows nothing of that one.
    Render(frame(0));
    Render(frame(0));
    EXPECT_EQ(Pixels(around), first);
}

TEST_F(PreparedPicturesTest, UnusedPicturesAreLetGoAndTheKeptOnesStayWithinTheBudget) {
    // A picture turning a little every other frame makes a new texture each time.
    for (int i = 0; i < 200; ++i) {
        for (int twice = 0; twice < 2; ++twice) {
            Render(Frame({Picture("made/halves.svg", 0, 0, 9, 9, static_cast<float>(i) * 0.7f)}));
            ASSERT_LE(drawer_->prepared().bytes(), sdl::PreparedPictures::kBudgetBytes);
        }
    }
    EXPECT_LE(drawer_->prepared().count(), static_cast<std::size_t>(sdl::PreparedPictures::kUnusedFrames) + 1);
    Render(Frame({Picture("made/halves.svg", 0, 0, 2, 2, 10)}));
    Render(Frame({Picture("made/halves.svg", 0, 0, 2, 2, 10)}));
    for (int i = 0; i <= sdl::PreparedPictures::kUnusedFrames; ++i) Render(Frame({}));
    EXPECT_EQ(drawer_->prepared().count(), 0u) << "a screen without them keeps none";
    EXPECT_EQ(drawer_->prepared().noted(), 0u);
    EXPECT_EQ(drawer_->prepared().bytes(), 0u);
}

}  // namespace
}  // namespace engine::test
