// Drawing only what changed: after frames drawn in regions the picture equals a whole redraw, and a
// still screen lets the loop sleep until the engine has work.
#include "sdl_fixture.h"

#include <cmath>
#include <vector>

#include "engine/platform/sdl/frame_pacer.h"
#include "engine/platform/sdl/frame_presenter.h"

namespace engine::test {
namespace {

// A quad of a picture centred at (x, y), `size` world units across, turned by `degrees`.
DrawCommand Picture(const std::string& key, float x, float y, float size, float degrees = 0, Color tint = Color::white()) {
    DrawCommand c;
    c.texture = key;
    c.source = key;
    const float r = degrees * Mathf::Deg2Rad, h = size / 2;
    auto at = [&](float dx, float dy) { return Vector2{x + dx * std::cos(r) - dy * std::sin(r), y + dx * std::sin(r) + dy * std::cos(r)}; };
    const DrawVertex a{at(-h, -h), {0, 1}, tint}, b{at(h, -h), {1, 1}, tint}, t{at(h, h), {1, 0}, tint}, d{at(-h, h), {0, 0}, tint};
    c.triangles = {a, b, t, a, t, d};
    return c;
}

DrawCommand Label(const std::string& text, float x, float y) {
    DrawCommand c;
    c.isText = true;
    c.text = text;
    c.fontSize = 1.2f;
    c.rectMin = {x - 2, y - 1};
    c.rectMax = {x + 2, y + 1};
    c.color = Color::FromBytes(250, 250, 250);
    return c;
}

class FramePresenterTest : public SdlFixture {
protected:
    FramePresenterTest() {
        WritePicture("pictures/Paper.png", 64, 36, 240, 230, 200);
        WritePicture("pictures/Red.png", 32, 32, 220, 20, 20);
        WritePicture("pictures/Blue.png", 32, 32, 20, 40, 220);
        // Drawn from a picture definition it is known to be opaque, as the app's backgrounds are.
        DefinePicture("made/paper.svg",
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"36\" viewBox=\"0 0 64 36\">"
                      "<rect x=\"0\" y=\"0\" width=\"64\" height=\"36\" fill=\"#f0e6c8\"/></svg>");
    }

    // The frame's pictures: a paper over the whole view, a half-clear red tile, a blue tile that
    // the test moves and turns, a label and a hand above all.
    static DrawList Frame(Vector2 blue, float turn, const std::string& text, Vector2 hand, bool withRed = true) {
        DrawList list;
        list.clearColor = Color::FromBytes(0, 0, 80);
        list.commands.push_back(Picture("made/paper.svg", 0, 0, 9));
        if (withRed) list.commands.push_back(Picture("pictures/Red.png", -3, 1, 2.5f, 0, Color{1, 1, 1, 0.5f}));
        list.commands.push_back(Picture("pictures/Blue.png", blue.x, blue.y, 1.5f, turn));
        list.commands.push_back(Label(text, 4, -2));
        list.commands.push_back(Picture("pictures/Red.png", hand.x, hand.y, 0.8f, 0, Color{1, 0.8f, 0.6f, 1}));
        return list;
    }

    std::vector<Uint32> Pixels() {
        std::vector<Uint32> pixels(static_cast<std::size_t>(kWidth * kHeight));
        SDL_RenderReadPixels(target_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
        return pixels;
    }

    // Pixels that differ between two pictures.
    static int Differences(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    static int Area(const std::vector<SDL_Rect>& regions) {
        int area = 0;
        for (const SDL_Rect& r : regions) area += r.w * r.h;
        return area;
    }
};

TEST_F(FramePresenterTest, APictureDrawnInRegionsEqualsTheWholeFrameDrawnAgain) {
    sdl::FramePresenter presenter(*target_, *drawer_);
    ASSERT_TRUE(presenter.Show(Frame({0, 0}, 0, "1/26", {1, 2})));
    EXPECT_EQ(Area(presenter.lastRegions()), kWidth * kHeight) << "the first frame is drawn whole";

    struct Step {
        const char* what;
        DrawList list;
    };
    const Step steps[] = {
        {"the hand moves a little", Frame({0, 0}, 0, "1/26", {1.3f, 1.8f})},
        {"the hand moves over the red tile", Frame({0, 0}, 0, "1/26", {-2.6f, 1.4f})},
        {"the blue tile turns", Frame({0, 0}, 30, "1/26", {-2.6f, 1.4f})},
        {"and moves off by a fraction of a pixel", Frame({0.013f, -0.021f}, 31, "1/26", {-2.6f, 1.4f})},
        {"the label changes", Frame({0.013f, -0.021f}, 31, "2/26", {-2.6f, 1.4f})},
        {"the red tile goes", Frame({0.013f, -0.021f}, 31, "2/26", {-2.6f, 1.4f}, false)},
        // Regions on the paper skip their clear; one that reaches past its edge must not.
        {"the hand straddles the paper's edge", Frame({0.013f, -0.021f}, 31, "2/26", {4.45f, 0.2f}, false)},
        {"and moves along it", Frame({0.013f, -0.021f}, 31, "2/26", {4.5f, 0.6f}, false)},
        {"the hand leaves the view", Frame({0.013f, -0.021f}, 31, "2/26", {12, 1.4f}, false)},
        {"everything moves back", Frame({0, 0}, 0, "1/26", {1, 2})},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_TRUE(presenter.Show(s.list));
        EXPECT_LT(Area(presenter.lastRegions()), kWidth * kHeight / 2) << "drawn in regions, not whole";
        const std::vector<Uint32> partial = Pixels();
        Render(s.list);
        EXPECT_EQ(Differences(partial, Pixels()), 0);
        // The whole redraw leaves the same picture, so the presenter's next region lands on it.
    }
    EXPECT_FALSE(presenter.Show(steps[std::size(steps) - 1].list)) << "an unchanged frame is not drawn";
    EXPECT_TRUE(presenter.lastRegions().empty());
    // A bobbing picture or label that drifts by a tenth of a pixel covers the same pixels: nothing
    // to draw. A drift past half a pixel is drawn, and the picture still equals a whole redraw.
    const float tenth = 0.1f / kPixelsPerUnit;
    DrawList drifted = Frame({0, 0}, 0, "1/26", {1 + tenth, 2 - tenth});
    for (DrawCommand& c : drifted.commands)
        if (c.isText) c.rectMin.x += tenth, c.rectMax.x += tenth;
    EXPECT_FALSE(presenter.Show(drifted));
    ASSERT_TRUE(presenter.Show(Frame({0, 0}, 0, "1/26", {1 + 6 * tenth, 2})));
    const std::vector<Uint32> partial = Pixels();
    Render(presenter.onScreen());
    EXPECT_EQ(Differences(partial, Pixels()), 0);
}

TEST_F(FramePresenterTest, ABarEmptiedALittleEachFrameIsDrawnOnlyWhenItsEndCrossesAPixel) {
    // 90 x 18 texels shown at 90 x 18 pixels, filled to `f` from the left (a timer bar).
    WritePicture("pictures/Bar.png", 90, 18, 40, 200, 60);
    auto bar = [](float f) {
        DrawCommand c = Picture("pictures/Bar.png", 0, 0, 1);
        const float x0 = -2.5f, x1 = -2.5f + 5 * f;
        const Color tint{0.2f, 1, 0.2f, 1};
        const DrawVertex a{{x0, -0.5f}, {0, 1}, tint}, b{{x1, -0.5f}, {f, 1}, tint}, t{{x1, 0.5f}, {f, 0}, tint},
            d{{x0, 0.5f}, {0, 0}, tint};
        c.triangles = {a, b, t, a, t, d};
        return c;
    };
    sdl::FramePresenter presenter(*target_, *drawer_);
    DrawList list = Frame({3, 3}, 0, "1", {-3, 3});
    list.commands.push_back(bar(1));
    presenter.Show(list);
    int drawn = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        list.commands.back() = bar(1 - 0.001f * static_cast<float>(frame));  // 0.09 pixels a frame
        if (!presenter.Show(list)) continue;
        ++drawn;
        const std::vector<Uint32> partial = Pixels();
        Render(presenter.onScreen());
        ASSERT_EQ(Differences(partial, Pixels()), 0) << "frame " << frame;
    }
    EXPECT_GE(drawn, 4);
    EXPECT_LE(drawn, 7) << "5.4 pixels emptied over 60 frames";
}

TEST_F(FramePresenterTest, ANewViewOrAnInvalidatedScreenIsDrawnWhole) {
    sdl::FramePresenter presenter(*target_, *drawer_);
    DrawList list = Frame({0, 0}, 0, "A", {1, 2});
    presenter.Show(list);
    list.cameraCenter = {0.5f, 0};
    ASSERT_TRUE(presenter.Show(list));
    EXPECT_EQ(Area(presenter.lastRegions()), kWidth * kHeight);
    presenter.Invalidate();
    ASSERT_TRUE(presenter.Show(list)) << "an exposed window is drawn again, unchanged or not";
    EXPECT_EQ(Area(presenter.lastRegions()), kWidth * kHeight);
    // Most of the screen changing is one whole redraw.
    list.clearColor = Color::white();
    list.commands[0] = Picture("pictures/Paper.png", 0.2f, 0, 9);
    ASSERT_TRUE(presenter.Show(list));
    EXPECT_EQ(Area(presenter.lastRegions()), kWidth * kHeight);
}

TEST(FramePacer, SleepsOnlyAfterStillFramesAndOnlyUntilTheEngineHasWork) {
    sdl::FramePacer pacer;
    int asked = 0;
    auto due = [&](double seconds) {
        return [&asked, seconds] {
            ++asked;
            return seconds;
        };
    };
    EXPECT_EQ(pacer.SleepFor(due(Engine::kNothingDue)), 0) << "nothing shown yet";
    pacer.Note(true);
    for (int i = 0; i < sdl::FramePacer::kStillFramesBeforeSleep - 1; ++i) pacer.Note(false);
    EXPECT_EQ(pacer.SleepFor(due(Engine::kNothingDue)), 0) << "a moving part may pause for a frame";
    EXPECT_EQ(asked, 0) << "the engine is not asked while the picture moves";
    pacer.Note(false);
    EXPECT_EQ(pacer.SleepFor(due(Engine::kNothingDue)), Engine::kNothingDue) << "until input";
    EXPECT_EQ(pacer.SleepFor(due(0.5)), 0.5) << "until the timer";
    EXPECT_EQ(pacer.SleepFor(due(0)), 0) << "a routine waits for the next frame";
    pacer.Note(true);
    EXPECT_EQ(pacer.SleepFor(due(Engine::kNothingDue)), 0) << "the picture moved again";
}

TEST(FramePacer, InputBetweenTicksIsDrawnAtOnceButNotInABurst) {
    constexpr double kTick = 1.0 / 60.0;
    constexpr int kMost = sdl::FramePacer::kMostFramesPerTick;
    sdl::FramePacer pacer;
    EXPECT_EQ(pacer.WaitBeforeNextFrame(0, kTick, false), 0) << "the first frame";
    pacer.NoteFrameStart(1.0);
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(1.001, kTick, false), kTick - 0.001, 1e-9) << "nothing arrived: the next tick";
    EXPECT_EQ(pacer.WaitBeforeNextFrame(1.0 + kTick + 0.002, kTick, false), 0) << "a late frame runs at once";
    EXPECT_EQ(pacer.WaitBeforeNextFrame(1.001, kTick, true), 0) << "a touch between ticks: now";
    // A fast mouse: frames one after another until kMost began within a tick, then one a tick.
    for (int i = 1; i < kMost; ++i) {
        EXPECT_EQ(pacer.WaitBeforeNextFrame(1.0 + 0.001 * i, kTick, true), 0) << i;
        pacer.NoteFrameStart(1.0 + 0.001 * i);
    }
    const double now = 1.0 + 0.001 * kMost;
    EXPECT_NEAR(pacer.WaitBeforeNextFrame(now, kTick, true), 1.0 + kTick - now, 1e-9) << "the burst is spent";
    EXPECT_EQ(pacer.WaitBeforeNextFrame(1.0 + kTick, kTick, true), 0) << "a tick after the burst began";
}

}  // namespace
}  // namespace engine::test
