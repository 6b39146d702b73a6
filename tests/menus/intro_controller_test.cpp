// Tests of the alphabet introduction.
#include <gtest/gtest.h>

#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/intro_controller.h"
#include "menus/scroll_rect_snap.h"
#include "menus_fixture.h"

using namespace engine;

namespace {

// Builds the alphabet screen from bare widgets and steps through it by arrows, strip buttons,
// speaker and back key. The letter index, 0 for A to 25 for Z, decides the texts, the picture, the
// red strip label and which arrow is disabled. Sounds are read from a recording backend, which
// keeps their order, so the tests can check the letter name and the object name that follows it
// later. The strip glides, so its position is read after about three seconds of platform time.
Button& MakeButton(const std::string& name, Transform& parent) {
    auto& go = GameObject::Create(name, &parent);
    go.AddComponent<RectTransform>();
    go.AddComponent<Image>();
    return go.AddComponent<Button>();
}

// The controller with bare widgets and a 26-page strip whose content is 26 view widths long.
void BuildIntro() {
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    auto& intro = GameObject::Create("IntroController").AddComponent<IntroController>();
    intro.namaHuruf = GameObject::Create("namaHuruf", &canvas.transform()).AddComponent<Text>();
    intro.namaBenda = GameObject::Create("namaBenda", &canvas.transform()).AddComponent<Text>();
    auto& picture = GameObject::Create("GambarShow", &canvas.transform());
    // The image sits on a child, as Picture() searches below GambarShow for the sprite being
    // shown.
    GameObject::Create("Picture", &picture.transform()).AddComponent<Image>();
    intro.GambarShow = picture;
    // The pictures follow the order of kObjectNames, so the index of a letter also finds its
    // picture: 0 gives Alpukat, 25 gives Zebra.
    for (const char* object : app::kObjectNames)
        intro.GambarIntro.push_back(LoadSprite(std::string("pictures/") + object + ".svg"));

    auto& view = GameObject::Create("ScrollView", &canvas.transform());
    view.AddComponent<RectTransform>().sizeDelta = {1000, 200};
    auto& content = GameObject::Create("Content", &view.transform());
    auto& contentRect = content.AddComponent<RectTransform>();
    // Wider than the 1000 of the view, so there is something to scroll. The tests read the
    // position as a fraction from 0 to 1, not in these units.
    contentRect.sizeDelta = {3000, 200};
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = contentRect;
    scroll.vertical = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // Twenty-six pages have 25 gaps, so one page is 1/25 = 0.04 of the scroll range.
    view.AddComponent<ScrollRectSnap>().screens = 26;
    intro.ScrollView = view;
    for (int i = 0; i < 26; ++i) {
        auto& b = MakeButton("ButtonScroll" + std::to_string(i), content.transform());
        GameObject::Create("Label", &b.transform()).AddComponent<Text>().text = std::string(1, static_cast<char>('A' + i));
        // The index is captured by value, so button 12 keeps sending 12 after the loop has moved
        // on. The Ref is tested first, so a press after the controller is gone does nothing.
        b.onClick.AddListener([i, ref = Ref<IntroController>(intro)] {
            if (ref) ref->ButtonInsideScrollPress(i);
        });
        // Pushed in letter order, because the tests use the position in this list as the letter
        // index.
        intro.ButtonScroll.push_back(b);
    }
    // The arrows get no listeners here; the tests call BackPress and NextPress on the controller
    // directly.
    intro.BackBtn = MakeButton("BackBtn", canvas.transform());
    intro.NextBtn = MakeButton("NextBtn", canvas.transform());
}

struct Intro : MenusFixture, ::testing::Test {
    Intro() {
        Scene("Intro", BuildIntro);
        Scene("PilihPermainan");
        engine.Boot("Intro");
        platform.Frames(1);
    }
    IntroController& intro() { return *FindObjectOfType<IntroController>(); }
    // The cast to a reference throws if the running backend is not the recording one, so a wrong
    // setup fails at once.
    RecordingAudioBackend& audio() { return dynamic_cast<RecordingAudioBackend&>(Audio::backend()); }
    // Letter and object names spoken so far.
    std::vector<std::string> Spoken() {
        std::vector<std::string> out;
        // rfind with position 0 matches at the very start only, which makes it a prefix test.
        // Clicks such as "button" are left out and the order of the rest is kept.
        for (auto& c : audio().Started())
            if (c.rfind("huruf_", 0) == 0 || c.rfind("objek_", 0) == 0) out.push_back(c);
        return out;
    }
    float Strip() { return GameObject::Find("ScrollView")->GetComponent<ScrollRect>()->horizontalNormalizedPosition(); }
    static float Alpha(const Ref<Button>& b) { return b->GetComponent<Image>()->color.a; }
    std::string Picture() { return GameObject::Find("GambarShow")->GetComponentInChildren<Image>()->sprite->texture; }
    std::string LastLog() { return log.Texts().empty() ? "" : log.Texts().back(); }
};

}  // namespace

TEST_F(Intro, StartsOnAWithItsPictureSoundsDisabledBackAndRedStripButton) {
    EXPECT_EQ(intro().namaHuruf->text, "A  a");
    EXPECT_EQ(intro().namaBenda->text, "Alpukat");
    EXPECT_EQ(Picture(), "pictures/Alpukat.svg");
    EXPECT_FALSE(intro().BackBtn->interactable);
    EXPECT_FLOAT_EQ(Alpha(intro().BackBtn), 0.5f);
    EXPECT_TRUE(intro().NextBtn->interactable);
    EXPECT_FLOAT_EQ(Alpha(intro().NextBtn), 1.0f);
    // One frame after the boot just the letter has been spoken; the object's name comes within the
    // next half second.
    EXPECT_EQ(Spoken(), std::vector<std::string>{"huruf_A"});
    platform.Seconds(0.5f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_A", "objek_A"}));
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(intro().ButtonScroll[i]->GetComponentInChildren<Text>()->color, i == 0 ? Color::red() : Color::white())
            << i;
    // The middle is where the strip lies before anything moves it. Showing A through the start
    // must not scroll it to 0.
    EXPECT_NEAR(Strip(), 0.5f, 1e-4f) << "the strip is not moved on start";
}

TEST_F(Intro, NextTwentyFiveTimesEndsOnZWithNextDisabledAndTheStripAtTheEnd) {
    // Twenty-five steps lead from index 0 to index 25. Two frames between them are far too short
    // for a glide to end, so the later presses also overtake running glides.
    for (int i = 0; i < 25; ++i) {
        intro().NextPress();
        platform.Frames(2);
    }
    EXPECT_EQ(intro().namaHuruf->text, "Z  z");
    EXPECT_EQ(intro().namaBenda->text, "Zebra");
    EXPECT_EQ(Picture(), "pictures/Zebra.svg");
    EXPECT_FALSE(intro().NextBtn->interactable);
    EXPECT_FLOAT_EQ(Alpha(intro().NextBtn), 0.5f);
    EXPECT_TRUE(intro().BackBtn->interactable);
    // The log reads 0 on Z and 25 on A, which fits 25 minus the letter index at both ends.
    EXPECT_EQ(LastLog(), "0");
    platform.Seconds(3);
    // The tolerance is an eighth of the 0.04 step, so stopping one letter short, at 0.96, would
    // fail.
    EXPECT_NEAR(Strip(), 1.0f, 0.005f);
    EXPECT_EQ(intro().ButtonScroll[25]->GetComponentInChildren<Text>()->color, Color::red());
    EXPECT_EQ(intro().ButtonScroll[24]->GetComponentInChildren<Text>()->color, Color::white());

    // Next on Z only clicks and keeps the look.
    intro().NextPress();
    EXPECT_EQ(intro().no, 25);
    EXPECT_FALSE(intro().NextBtn->interactable);
}

TEST_F(Intro, TheStripFollowsTheLetterTable) {
    // Up to 22 the position is (letter - 1) / 25, so 12 gives 11/25 = 0.44 and 22 gives 0.84. From
    // 23 it is letter / 25, so 23 gives 0.92. The jump from 0.84 to 0.92 is expected.
    const std::vector<std::pair<int, float>> cases = {{1, 0.0f}, {2, 0.04f}, {12, 0.44f}, {22, 0.84f}, {23, 0.92f}, {24, 0.96f}};
    for (auto [letter, position] : cases) {
        SCOPED_TRACE(letter);
        // Selects the letter before the wanted one, so that the position under test comes from an
        // arrow press.
        intro().ButtonInsideScrollPress(letter - 1);
        intro().NextPress();
        platform.Seconds(3);
        EXPECT_NEAR(Strip(), position, 0.005f);
    }
}

TEST_F(Intro, BackOnAOnlyClicksGlidesToAAndLogsTwentyFive) {
    intro().BackPress();
    EXPECT_EQ(intro().no, 0);
    EXPECT_TRUE(IsPlaying("sfx/button.wav"));
    EXPECT_FALSE(intro().BackBtn->interactable);
    EXPECT_EQ(LastLog(), "25");
    platform.Seconds(3);
    // The letter did not change, yet the strip has left its starting 0.5 for the place of A.
    EXPECT_NEAR(Strip(), 0.0f, 0.005f);

    intro().NextPress();
    intro().NextPress();
    // The index goes 0, 1, 2 and back to 1, which is B, so Back is still enabled; one more press
    // reaches A and disables it.
    intro().BackPress();
    EXPECT_EQ(intro().namaHuruf->text, "B  b");
    EXPECT_TRUE(intro().BackBtn->interactable);
    intro().BackPress();
    EXPECT_FALSE(intro().BackBtn->interactable);
    EXPECT_FLOAT_EQ(Alpha(intro().BackBtn), 0.5f);
}

TEST_F(Intro, StripButtonShowsItsLetterAndBothArrowsAreActive) {
    // Goes through the button's listener, so the index captured in BuildIntro is tested along with
    // the handler. Index 12 is M.
    intro().ButtonScroll[12]->onClick.Invoke();
    EXPECT_EQ(intro().namaHuruf->text, "M  m");
    EXPECT_EQ(intro().namaBenda->text, "Mangga");
    EXPECT_TRUE(intro().BackBtn->interactable);
    EXPECT_TRUE(intro().NextBtn->interactable);
    EXPECT_FLOAT_EQ(Alpha(intro().BackBtn), 1.0f);
    EXPECT_EQ(intro().ButtonScroll[12]->GetComponentInChildren<Text>()->color, Color::red());
    EXPECT_FALSE(IsPlaying("sfx/button.wav")) << "no click for a strip button";

    intro().ButtonInsideScrollPress(25);
    EXPECT_FALSE(intro().NextBtn->interactable);
    intro().ButtonInsideScrollPress(0);
    EXPECT_FALSE(intro().BackBtn->interactable);
    EXPECT_TRUE(intro().NextBtn->interactable);
}

TEST_F(Intro, TwoQuickNextsSpeakTheNewObjectTwiceAndNeverTheSkippedOne) {
    // Lets the delayed object name of A play out first, or it would turn up in the cleared
    // recording.
    platform.Seconds(1);
    audio().Clear();
    intro().NextPress();
    platform.Seconds(0.2f);
    intro().NextPress();
    platform.Seconds(1);
    // The second press comes before the object name of B is due. The waiting sound is not
    // cancelled and speaks the letter current when it fires, so both delayed sounds say C.
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_B", "huruf_C", "objek_C", "objek_C"}));
}

TEST_F(Intro, SpeakerRepeatsTheSoundsWithoutAClick) {
    platform.Seconds(1);
    audio().Clear();
    intro().SpeakerPress();
    // Long enough for the letter and for the object name that follows it within half a second.
    platform.Seconds(0.6f);
    EXPECT_EQ(Spoken(), (std::vector<std::string>{"huruf_A", "objek_A"}));
    EXPECT_EQ(audio().StartCount("button"), 0);
}

TEST_F(Intro, HomeResetsThePlayStateAndGoesToTheGameSelectionWithTheMenuMusic) {
    root().ChangeMusic(1);
    root().tingkat = 3;
    intro().HomePress();
    EXPECT_EQ(root().tingkat, 1);
    // The music has already changed at the press, before the fade ends.
    EXPECT_EQ(MusicPiece(), "music/menu.wav");
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "PilihPermainan");
}

TEST_F(Intro, BackKeyGoesToTheGameSelectionWithTheMenuMusic) {
    root().ChangeMusic(1);
    platform.Key(KeyCode::Escape);
    EXPECT_EQ(MusicPiece(), "music/menu.wav");
    platform.Seconds(1.05f);
    EXPECT_EQ(active(), "PilihPermainan");
}
