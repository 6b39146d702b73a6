// What an opaque plain rectangle over the whole target hides: not drawn and its pictures not loaded,
// and the target shows exactly what it showed when everything was drawn.
#include <vector>

#include "engine/platform/sdl/covered_commands.h"
#include "engine/platform/sdl/frame_presenter.h"
#include "sdl_fixture.h"

namespace engine::test {
namespace {

// World corners x0..x1 by y0..y1, in the order the builders write them.
DrawCommand Quad(float x0, float y0, float x1, float y1, Color c, const std::string& picture = "") {
    DrawCommand cmd;
    cmd.texture = picture;
    cmd.triangles = {{{x0, y0}, {0, 1}, c}, {{x0, y1}, {0, 0}, c}, {{x1, y1}, {1, 0}, c},
                     {{x0, y0}, {0, 1}, c}, {{x1, y1}, {1, 0}, c}, {{x1, y0}, {1, 1}, c}};
    return cmd;
}

// The SDL fixture's 320 x 180 target spans -8.89..8.89 by -5..5 world units, 18 pixels a unit.
constexpr float kHalfW = 160.0f / 18.0f, kHalfH = 5;
const Color kPanel = Color::FromBytes(25, 31, 71);

TEST(FirstUncovered, OnlyAnOpaquePlainRectangleOverEveryPixelHidesWhatLiesBelow) {
    const float quarter = 0.25f / 18.0f, half = 0.5f / 18.0f;  // world units of a quarter and half a pixel
    struct Case {
        const char* what;
        DrawCommand top;
        bool hides;
    };
    DrawCommand turned = Quad(-20, -20, 20, 20, kPanel);
    std::swap(turned.triangles[1].position, turned.triangles[2].position);
    DrawCommand text = Quad(-20, -20, 20, 20, kPanel);
    text.isText = true;
    DrawCommand layered = Quad(-20, -20, 20, 20, kPanel);
    layered.layered = true;
    const Case cases[] = {
        {"exactly the view", Quad(-kHalfW, -kHalfH, kHalfW, kHalfH, kPanel), true},
        {"well beyond it", Quad(-30, -20, 30, 20, kPanel), true},
        {"a quarter pixel short of each edge", Quad(-kHalfW + quarter, -kHalfH + quarter, kHalfW - quarter, kHalfH - quarter, kPanel), true},
        {"half a pixel short of the right edge", Quad(-kHalfW, -kHalfH, kHalfW - half, kHalfH, kPanel), false},
        {"short of the top", Quad(-20, -20, 20, 4.5f, kPanel), false},
        {"nearly opaque", Quad(-20, -20, 20, 20, {0.1f, 0.1f, 0.3f, 0.99f}), false},
        {"a picture", Quad(-20, -20, 20, 20, Color::white(), "pictures/Sky.png"), false},
        {"not a rectangle", turned, false},
        {"a line of text", text, false},
        {"a layer", layered, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList list;
        list.commands = {Quad(-1, -1, 1, 1, Color::white(), "pictures/Below.png"), Quad(-2, -2, 2, 2, Color::white()), c.top,
                         Quad(0, 0, 1, 1, Color::white(), "pictures/Above.png")};
        EXPECT_EQ(sdl::FirstUncovered(list, 320, 180), c.hides ? 2u : 0u);
    }
    // The last cover is the one that counts; none at all hides nothing.
    DrawList two;
    two.commands = {Quad(-20, -20, 20, 20, kPanel), Quad(-1, -1, 1, 1, Color::white()), Quad(-20, -20, 20, 20, kPanel)};
    EXPECT_EQ(sdl::FirstUncovered(two, 320, 180), 2u);
    EXPECT_EQ(sdl::FirstUncovered(DrawList{}, 320, 180), 0u);
}

class CoveredCommands : public SdlFixture {
protected:
    std::vector<Uint32> Frame() {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(target_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }
};

TEST_F(CoveredCommands, AScreenUnderItsOpaquePanelLoadsNoPictureAndLooksAsIfAllWereDrawn) {
    WritePicture("pictures/Sky.png", 16, 16, 90, 160, 220);
    DrawList list;
    list.clearColor = Color::black();
    list.commands = {Quad(-20, -20, 20, 20, Color::white(), "pictures/Sky.png"), Quad(-2, -2, 2, 2, Color::FromBytes(200, 0, 0)),
                     Quad(-kHalfW, -kHalfH, kHalfW, kHalfH, kPanel)};
    Render(list);
    EXPECT_EQ(textures_->size(), 0u) << "the sky under the panel is not read before it shows";
    // Exactly the panel's colour on every pixel, as blending it opaque over the rest would give.
    for (Uint32 p : Frame()) ASSERT_EQ(p, 0xff191f47u);

    // After the first frame, the presenter reads them while the panel still hides them.
    sdl::FramePresenter presenter(*target_, *drawer_);
    ASSERT_TRUE(presenter.Show(list));
    EXPECT_EQ(textures_->size(), 0u) << "nothing but the panel before the first frame is out";
    EXPECT_FALSE(presenter.Show(list));
    EXPECT_EQ(textures_->size(), 1u);
    for (Uint32 p : Frame()) ASSERT_EQ(p, 0xff191f47u);

    // As the panel fades, what lay under it shows through.
    list.commands[2] = Quad(-kHalfW, -kHalfH, kHalfW, kHalfH, {kPanel.r, kPanel.g, kPanel.b, 0.5f});
    Render(list);
    EXPECT_TRUE(Near(PixelAtWorld({5, 3}), (90 + 25) / 2, (160 + 31) / 2, (220 + 71) / 2)) << Describe(PixelAtWorld({5, 3}));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0}), (200 + 25) / 2, 31 / 2, 71 / 2)) << Describe(PixelAtWorld({0, 0}));
}

}  // namespace
}  // namespace engine::test
