// The alphabet introduction on its real scene, entered from the main menu.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "menu_play_fixture.h"
#include "menus/intro_controller.h"

using namespace engine;

namespace {

struct IntroPlay : MenuPlay, ::testing::Test {
    IntroPlay() {
        Open("Menu");
        Tap("IntroPress");
        WaitFor("Intro");
    }
    IntroController& intro() { return *FindObjectOfType<IntroController>(); }
    float Strip() { return GameObject::Find("ScrollView")->GetComponent<ScrollRect>()->horizontalNormalizedPosition(); }
    bool Pressable(const char* name) { return GameObject::Find(name)->GetComponent<Button>()->interactable; }
    float Alpha(const char* name) { return GameObject::Find(name)->GetComponent<Image>()->color.a; }
    Color LetterColour(int i) {
        return GameObject::Find(("ButtonScroll" + std::to_string(i)).c_str())->GetComponentInChildren<Text>()->color;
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
    EXPECT_EQ(LetterColour(0), Color::red());
    EXPECT_EQ(LetterColour(1), Color::white());
    EXPECT_NEAR(Strip(), 0.0f, 1e-3f);
    auto spoken = Spoken();
    ASSERT_GE(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], "huruf_A");
    EXPECT_EQ(spoken[1], "objek_A");
}

TEST_F(IntroPlay, NextTwentyFiveTimesShowsZWithNextDisabledAndTheStripAtTheEnd) {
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
    platform.Seconds(3);
    EXPECT_NEAR(Strip(), 1.0f, 0.005f);
    EXPECT_EQ(LetterColour(25), Color::red());
}

TEST_F(IntroPlay, DraggingTheStripBringsMIntoViewAndItsButtonShowsM) {
    // Drag the strip left by about eleven letters, let it settle, then tap M.
    auto* view = GameObject::Find("ScrollView");
    const Vector2 from = ScreenPointOf(*view);
    const Vector2 to = from - Vector2{11 * 180.0f * Screen::width() / 1920.0f, 0};
    platform.Drag(from, to, 1.0f);
    platform.Seconds(3);
    EXPECT_GT(Strip(), 0.2f);
    ASSERT_TRUE(Tap("ButtonScroll12"));
    EXPECT_EQ(TextOf("namaHuruf"), "M  m");
    EXPECT_EQ(TextOf("namaBenda"), "Mangga");
    EXPECT_TRUE(Pressable("BackBtn"));
    EXPECT_TRUE(Pressable("NextBtn"));
    EXPECT_EQ(LetterColour(12), Color::red());
}

TEST_F(IntroPlay, TwoQuickNextsSpeakBAndCThenCeriTwice) {
    platform.Seconds(1);
    audio().Clear();
    ASSERT_TRUE(Tap("NextBtn"));
    ASSERT_TRUE(Tap("NextBtn"));
    platform.Seconds(1.2f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_B", "huruf_C", "objek_C", "objek_C"}));
}

TEST_F(IntroPlay, HomeGoesToTheGameSelectionWithTheMenuMusic) {
    root().ChangeMusic(1);
    root().tingkat = 4;
    ASSERT_TRUE(Tap("HomePress"));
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
