// Tests of the small widgets: flag, speaker, dialog, blink, back-key actions.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/ui/image.h"
#include "menus/blink.h"
#include "menus/change_speaker.h"
#include "menus/change_sprite.h"
#include "menus/escape_event.h"
#include "menus_fixture.h"
#include "tracing/dialog.h"

using namespace engine;

namespace {

// States "Shown" and "Hidden" moved between by "On" / "Off"; a layer "Dim" / "Clear" by "Running".
std::shared_ptr<AnimatorController> DialogMachine() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Hidden");
    c->AddState("Shown");
    c->AddTrigger("On");
    c->AddTrigger("Off");
    // Each transition also asks that the opposite trigger is not set. With On and Off both pending
    // neither one qualifies, and the machine stays in its state.
    c->AddTransition("Hidden", "Shown").When("On").When("Off", false);
    c->AddTransition("Shown", "Hidden").When("Off").When("On", false);
    return c;
}
std::shared_ptr<AnimatorController> DimMachine() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Clear");
    c->AddState("Dim");
    // A bool and not a trigger: the layer follows the value for as long as it holds, with no
    // second signal for the way back.
    c->AddBool("Running");
    c->AddTransition("Clear", "Dim").When("Running");
    c->AddTransition("Dim", "Clear").When("Running", false);
    return c;
}
// There are no transitions, so only a Play call leads out of "Blink".
std::shared_ptr<AnimatorController> BlinkMachine() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Idle");
    c->AddState("Blink");
    return c;
}

// One scene with all the widgets under test. The constructor boots it but runs no frames of its
// own, so a test can set up the application object before the first one.
struct Widgets : MenusFixture, ::testing::Test {
    Widgets() {
        Scene("Widgets", [] {
            auto& flag = GameObject::Create("Flag");
            // The image sits on a child, unlike that of the speaker below, which is on the object
            // itself.
            GameObject::Create("Picture", &flag.transform()).AddComponent<Image>();
            auto& cs = flag.AddComponent<ChangeSprite>();
            cs.indoSprite = LoadSprite("ui/flag_id.svg");
            cs.engSprite = LoadSprite("ui/flag_en.svg");

            auto& speaker = GameObject::Create("Speaker");
            speaker.AddComponent<Image>().sprite = LoadSprite("ui/btn_speaker.svg");
            auto& sp = speaker.AddComponent<ChangeSpeaker>();
            sp.onSprite = LoadSprite("ui/music_on.svg");
            sp.offSprite = LoadSprite("ui/music_off.svg");

            // Dialog looks this object up by its name, so renaming it here leaves the dialog
            // without its white area.
            GameObject::Create("WhiteArea").AddComponent<Animator>().controller = DimMachine();
            auto& dialog = GameObject::Create("ResetConfirmDialog");
            dialog.AddComponent<Animator>().controller = DialogMachine();
            dialog.AddComponent<Dialog>();

            auto& feedback = GameObject::Create("Feedback");
            feedback.AddComponent<Animator>().controller = BlinkMachine();
            // The animator has to be on the object before this line, which fetches it from there.
            feedback.AddComponent<Blink>().BlinkAnim = feedback.GetComponent<Animator>();

            GameObject::Create("Escape").AddComponent<EscapeEvent>();
        });
        engine.Boot("Widgets");
    }
    // Gives the texture key of the first image on the object or below it, or an empty string if
    // that image has no sprite. The object and an image must exist.
    std::string PictureOf(const char* object) {
        auto* image = GameObject::Find(object)->GetComponentInChildren<Image>();
        return image->sprite ? image->sprite->texture : "";
    }
    template <typename T>
    T& Get(const char* object) {
        return *GameObject::Find(object)->GetComponent<T>();
    }
};

}  // namespace

TEST_F(Widgets, FlagFollowsTheLanguageAndIgnoresOtherValues) {
    // Set before the first frame, because that is when the flag picks its picture.
    root().noBahasa = 2;
    platform.Frames(1);  // the first frame shows the flag of the moment
    EXPECT_EQ(PictureOf("Flag"), "ui/flag_en.svg");
    // The values 7 and 0 each follow a known language and must keep its flag: 7 comes after 1 and
    // keeps the Indonesian one, 0 comes after 2 and keeps the English one.
    const std::vector<std::pair<int, std::string>> cases = {{1, "ui/flag_id.svg"}, {7, "ui/flag_id.svg"}, {2, "ui/flag_en.svg"}, {0, "ui/flag_en.svg"}};
    for (auto& [bahasa, picture] : cases) {
        root().noBahasa = bahasa;
        Get<ChangeSprite>("Flag").ubahGambar();
        EXPECT_EQ(PictureOf("Flag"), picture) << bahasa;
    }
}

TEST_F(Widgets, SpeakerKeepsItsAuthoredPictureUntilAskedThenShowsTheSwitch) {
    // Frames alone must not change the picture; only ubahGambar reads soundOn and swaps the
    // sprite.
    platform.Frames(2);
    EXPECT_EQ(PictureOf("Speaker"), "ui/btn_speaker.svg");
    root().soundOn = false;
    Get<ChangeSpeaker>("Speaker").ubahGambar();
    EXPECT_EQ(PictureOf("Speaker"), "ui/music_off.svg");
    root().soundOn = true;
    Get<ChangeSpeaker>("Speaker").ubahGambar();
    EXPECT_EQ(PictureOf("Speaker"), "ui/music_on.svg");
}

TEST_F(Widgets, DialogFindsItsMachinesShowsAndHidesAndHideRightAfterShowWins) {
    // The fixture assigns neither animator, so the dialog has to find both during these frames.
    platform.Frames(2);
    auto& dialog = Get<Dialog>("ResetConfirmDialog");
    EXPECT_TRUE(dialog.animator);
    EXPECT_TRUE(dialog.whiteAreaAnimator) << "found by the name WhiteArea";
    dialog.Show();
    // Gives the machine time to take up the trigger and change its state before the state is read.
    platform.Frames(2);
    EXPECT_TRUE(dialog.visible);
    EXPECT_EQ(Get<Animator>("ResetConfirmDialog").currentState(), "Shown");
    dialog.Hide();
    platform.Frames(2);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(Get<Animator>("ResetConfirmDialog").currentState(), "Hidden");
    EXPECT_EQ(Get<Animator>("WhiteArea").currentState(), "Clear");

    // No frame runs between the two calls, so the machine first sees them together and must not
    // pass into "Shown".
    dialog.Show();
    dialog.Hide();
    platform.Frames(2);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(Get<Animator>("ResetConfirmDialog").currentState(), "Hidden") << "animating out, not in";
}

TEST_F(Widgets, BlinkReturnsTheFeedbackToIdle) {
    platform.Frames(1);
    auto& anim = Get<Animator>("Feedback");
    anim.Play("Blink");
    platform.Frames(1);
    EXPECT_EQ(anim.currentState(), "Blink");
    // Called by its name as a string, so renaming the method means changing this text as well.
    Get<Blink>("Feedback").CallMethod("resetBlink");
    platform.Frames(1);
    EXPECT_EQ(anim.currentState(), "Idle");
}

TEST_F(Widgets, EscapeRunsTheActionsOncePerKeyPressAndFromTheButton) {
    int runs = 0;
    Get<EscapeEvent>("Escape").escapeEvent.AddListener([&] { ++runs; });
    platform.Frames(1);
    platform.Key(KeyCode::Escape);
    EXPECT_EQ(runs, 1);
    // The count must stay at one over further frames, as the action belongs to the key press and
    // not to each frame after it.
    platform.Frames(5);
    EXPECT_EQ(runs, 1);
    // The button's path runs the same listeners without any key.
    Get<EscapeEvent>("Escape").OnEscapeClick();
    EXPECT_EQ(runs, 2);
}
