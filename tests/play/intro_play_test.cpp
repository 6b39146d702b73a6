// The alphabet introduction on its real scene, entered from the main menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/render/draw_list_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "menu_play_fixture.h"
#include "menus/intro_controller.h"

using namespace engine;

namespace {

// Every test starts from here with the introduction already open on its first letter, reached
// through the menu's own button and not by booting the scene.
struct IntroPlay : MenuPlay, ::testing::Test {
    // A throw here fails the test that is starting, with its message.
    IntroPlay() {
        Open("Menu");
        if (!Tap("IntroPress") || !WaitFor("Intro")) throw std::logic_error("the introduction did not open from the menu");
    }
    IntroController& intro() { return The<IntroController>(); }
    // Runs from 0 with the strip at its left end, at A, to 1 at its right end, at Z.
    float Strip() { return Object("ScrollView").GetComponent<ScrollRect>()->horizontalNormalizedPosition(); }
    bool Pressable(const char* name) { return Object(name).GetComponent<Button>()->interactable; }
    float Alpha(const char* name) { return Object(name).GetComponent<Image>()->color.a; }
    Color LetterColour(int i) {
        return Object("ButtonScroll" + std::to_string(i)).GetComponentInChildren<Text>()->color;
    }
};

}  // namespace

TEST_F(IntroPlay, StartsOnAWithBackDisabledAndTheStripAtA) {
    ASSERT_EQ(active(), "Intro");
    EXPECT_EQ(TextOf("namaHuruf"), "A  a");
    EXPECT_EQ(TextOf("namaBenda"), "Alpukat");
    EXPECT_EQ(PictureOf("GambarShow"), LoadSprite("pictures/Alpukat.svg"));
    EXPECT_FALSE(Pressable("BackBtn"));
    EXPECT_FLOAT_EQ(Alpha("BackBtn"), 0.5f);
    EXPECT_TRUE(Pressable("NextBtn"));
    EXPECT_EQ(LetterColour(0), intro().currentLetterColour);
    EXPECT_EQ(LetterColour(1), Color::white());
    EXPECT_NEAR(Strip(), 0.0f, 1e-3f);
    // Only the first two clips are compared, so anything spoken after them does not matter.
    auto spoken = Spoken();
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], "huruf_A");
    EXPECT_EQ(spoken[1], "objek_A");
}

// WCAG contrast of two opaque colours.
float Contrast(Color a, Color b) {
    // Each channel is made linear before it is weighted. The weights add up to 1, so black gives 0
    // and white gives 1.
    auto luminance = [](Color c) {
        auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal colours to (1 + 0.05) / (0 + 0.05) = 21 for black on white.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(IntroPlay, EveryStripLetterAndTheCurrentOneStandOutOnTheirTiles) {
    for (int i = 0; i < 26; ++i) {
        const Color back = Object("ButtonScroll" + std::to_string(i)).GetComponent<Image>()->color;
        // 4.5 is the WCAG AA minimum for text of normal size. Both colours are tried on all 26
        // tiles, since any letter can become the current one.
        EXPECT_GE(Contrast(intro().letterColour, back), 4.5f) << i;
        EXPECT_GE(Contrast(intro().currentLetterColour, back), 4.5f) << i;
    }
    EXPECT_NE(intro().currentLetterColour, intro().letterColour);
}

// The tiles and their letters are drawn only inside the frame's band: the mask sits inside the frame.
TEST_F(IntroPlay, TheStripShowsItsTilesInsideItsFrame) {
    // GetWorldCorners starts at the bottom left and goes clockwise, so corners 0 and 2 are the
    // lowest and the highest point.
    auto corners = [](const char* name) {
        std::array<Vector3, 4> c;
        static_cast<RectTransform&>(Object(name).transform()).GetWorldCorners(c);
        return std::pair<Vector3, Vector3>{c[0], c[2]};
    };
    const auto [frameLo, frameHi] = corners("ScrollView");
    const auto [clipLo, clipHi] = corners("Viewport");
    // The band is 15 of the frame's 240 units of height, scaled to its size in the world: a frame
    // 120 high gives 7.5.
    const float band = 15 * (frameHi.y - frameLo.y) / 240;
    EXPECT_GE(clipLo.x - frameLo.x, band);
    EXPECT_GE(clipLo.y - frameLo.y, band);
    EXPECT_GE(frameHi.x - clipHi.x, band);
    EXPECT_GE(frameHi.y - clipHi.y, band);
    EXPECT_NE(Object("Viewport").GetComponent<RectMask2D>(), nullptr);
    // A mask on the frame itself would let the tiles draw over its band, so it must sit on the
    // viewport alone.
    EXPECT_EQ(Object("ScrollView").GetComponent<RectMask2D>(), nullptr);
    for (const DrawCommand& cmd : engine.service<DrawListBuilder>().Build().commands) {
        // Keeps the tiles, whose names begin with ButtonScroll, and their letters; the rest of the
        // screen may draw anywhere.
        if (cmd.source.rfind("ButtonScroll", 0) != 0 && cmd.source != "Label") continue;
        for (const DrawVertex& v : cmd.triangles) {
            EXPECT_GE(v.position.x, clipLo.x - 1e-3f) << cmd.source;
            EXPECT_LE(v.position.x, clipHi.x + 1e-3f) << cmd.source;
        }
        // A letter's rectangle may reach past the edge, unlike the triangles above. It must then
        // carry a clip range that ends exactly where the viewport does.
        if (cmd.isText && (cmd.rectMin.x < clipLo.x || cmd.rectMax.x > clipHi.x)) {
            EXPECT_TRUE(cmd.clipped) << "a letter reaching past the strip's edge is cut there";
            EXPECT_NEAR(cmd.clipMin.x, clipLo.x, 1e-3f);
            EXPECT_NEAR(cmd.clipMax.x, clipHi.x, 1e-3f);
        }
    }
}

TEST_F(IntroPlay, NextTwentyFiveTimesShowsZWithNextDisabledAndTheStripAtTheEnd) {
    // A is index 0, so 25 taps end on index 25, Z, the last letter that NextBtn can reach.
    for (int i = 0; i < 25; ++i) {
        ASSERT_TRUE(Tap("NextBtn")) << i;
        platform.Frames(3);
    }
    EXPECT_EQ(TextOf("namaHuruf"), "Z  z");
    EXPECT_EQ(TextOf("namaBenda"), "Zebra");
    EXPECT_EQ(PictureOf("GambarShow"), LoadSprite("pictures/Zebra.svg"));
    EXPECT_FALSE(Pressable("NextBtn"));
    EXPECT_FLOAT_EQ(Alpha("NextBtn"), 0.5f);
    EXPECT_TRUE(log.Contains("0"));
    // Gives the strip time to finish scrolling before its position is read.
    platform.Seconds(3);
    EXPECT_NEAR(Strip(), 1.0f, 0.005f);
    EXPECT_EQ(LetterColour(25), intro().currentLetterColour);
}

TEST_F(IntroPlay, DraggingTheStripBringsMIntoViewAndItsButtonShowsM) {
    // Drag the strip left by about eleven letters, let it settle, then tap M.
    auto* view = GameObject::Find("ScrollView");
    const Vector2 from = ScreenPointOf(*view);
    // Eleven letters of 180 units each, turned from the 1920-wide layout into pixels: 1980 at a
    // width of 1920. The target may lie off the screen, as only the distance counts.
    const Vector2 to = from - Vector2{11 * 180.0f * Screen::width() / 1920.0f, 0};
    platform.Drag(from, to, 1.0f);
    platform.Seconds(3);
    // A loose bound: it shows that the strip moved, and the tap on M shows that it moved far
    // enough.
    EXPECT_GT(Strip(), 0.2f);
    ASSERT_TRUE(Tap("ButtonScroll12"));
    EXPECT_EQ(TextOf("namaHuruf"), "M  m");
    EXPECT_EQ(TextOf("namaBenda"), "Mangga");
    EXPECT_TRUE(Pressable("BackBtn"));
    EXPECT_TRUE(Pressable("NextBtn"));
    EXPECT_EQ(LetterColour(12), intro().currentLetterColour);
}

TEST_F(IntroPlay, TwoQuickNextsSpeakBAndCThenCeriTwice) {
    platform.Seconds(1);
    // Forgets what was spoken for A, so the list below starts with the first tap.
    audio().Clear();
    ASSERT_TRUE(Tap("NextBtn"));
    ASSERT_TRUE(Tap("NextBtn"));
    platform.Seconds(1.2f);
    // Each tap says its letter, but the object that follows is that of the letter on show by then.
    // C is already up when the first tap's object comes, so objek_C is heard twice and objek_B not
    // at all.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_B", "huruf_C", "objek_C", "objek_C"}));
}

TEST_F(IntroPlay, HomeGoesToTheGameSelectionWithTheMenuMusic) {
    // The music is switched first, so the check at the end cannot pass merely because the menu's
    // music was still playing.
    root().ChangeMusic(1);
    root().tingkat = 4;
    ASSERT_TRUE(Tap("HomePress"));
    // The level is back at 1 right after the tap, before the next scene has been waited for.
    EXPECT_EQ(root().tingkat, 1);
    ASSERT_TRUE(WaitFor("PilihPermainan"));
    EXPECT_TRUE(MusicIs("music/menu.wav"));
}

TEST_F(IntroPlay, BackKeyGoesToTheGameSelectionWithTheMenuMusic) {
    root().ChangeMusic(1);
    platform.Key(KeyCode::Escape);
    ASSERT_TRUE(WaitFor("PilihPermainan"));
    EXPECT_TRUE(MusicIs("music/menu.wav"));
}

// What looks pressable speaks: the big letter and the picture say the letter and then the object,
// as the speaker does.
TEST_F(IntroPlay, TheBigLetterAndThePictureSpeakAsTheSpeakerDoes) {
    ASSERT_TRUE(Tap("NextBtn"));
    // Lets the speech that NextBtn started run out, so none of it falls into the first round's
    // list.
    platform.Seconds(1.5f);
    for (const char* pressed : {"SpeakerPress", "namaHuruf", "Picture"}) {
        SCOPED_TRACE(pressed);
        // Each round must produce the pair by itself, not inherit it from the round before.
        audio().Clear();
        ASSERT_TRUE(Tap(pressed));
        platform.Seconds(1);
        EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_B", "objek_B"}));
    }
}
