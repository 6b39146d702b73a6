// The trash dialog over the board, scene loads through the canvas-fade loader, and the small keepers.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "matching/audio_sources2.h"
#include "matching/colors2.h"
#include "matching/confirm_dialog2.h"
#include "matching/escape_event2.h"
#include "matching/overlay_areas2.h"
#include "matching/singleton_manager2.h"
#include "matching/ui_events2.h"
#include "navigation/scene_loader2.h"
#include "scenes/fader_template.h"

namespace {

// Checks the trash dialog on a live board, scene loads through the fading loader, and the small
// objects that show overlays, answer the back key or keep single copies. The dialog tests freeze
// the board in the middle of a drag, answer through UIEvents2, and then look at the lines, the
// counters and the drag itself. The load tests press one event and wait for the active scene to
// change. This helper supplies the animators with a one-state controller that carries just the
// parameters the components set; a null boolean adds none.
std::shared_ptr<engine::AnimatorController> Params(std::initializer_list<const char*> triggers, const char* boolean) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddState("Rest");
    for (const char* t : triggers) c->AddTrigger(t);
    if (boolean) c->AddBool(boolean);
    return c;
}

// The board with the trash dialog ("TrashConfirmDialog" with "YesButton" and "NoButton"), the
// white overlay and the events object.
struct TrashFixture : BoardFixture {
    TrashFixture() {
        SceneWithRoot(kScene, [] {
            Build(true, false);
            auto& camera = engine::GameObject::Create("Main Camera");
            camera.tag = "MainCamera";
            camera.AddComponent<engine::Camera>();
            auto& white = engine::GameObject::Create("WhiteArea");
            white.AddComponent<engine::Animator>().controller = Params({}, "Running");
            white.AddComponent<WhiteArea2>();
            auto& dialog = engine::GameObject::Create("TrashConfirmDialog");
            dialog.AddComponent<engine::Animator>().controller = Params({"On", "Off"}, nullptr);
            dialog.AddComponent<ConfirmDialog2>();
            auto& panel = engine::GameObject::Create("Panel", &dialog.transform());
            // OtherButton is a name the events object has no answer for, so a test can press
            // something that is neither yes nor no.
            for (const char* b : {"YesButton", "NoButton", "OtherButton"}) engine::GameObject::Create(b, &panel.transform());
            engine::GameObject::Create("UIEvents2").AddComponent<UIEvents2>();
        });
    }
    // The accessors look the objects up on every call instead of keeping pointers, because a scene
    // reload replaces the objects and a stored pointer would dangle.
    UIEvents2& events() { return *engine::FindObjectOfType<UIEvents2>(); }
    ConfirmDialog2& dialog() { return *engine::GameObject::Find("TrashConfirmDialog")->GetComponent<ConfirmDialog2>(); }
    bool WhiteRunning() { return dialog().whiteAreaAnimator->GetBool("Running"); }
    void MovePointer(engine::Vector2 world) {
        // The pointer works in screen coordinates, so the world point goes through the main camera
        // first. The frame afterwards lets a drag in progress take up the new position.
        platform.PointerMove(engine::Camera::main()->WorldToScreenPoint(world));
        platform.Frames(1);
    }
};

struct TrashCase {
    const char* button;
    // Tells whether the finished pair is undone: its line is gone and its card is no longer
    // connected.
    bool cleared;
    const char* logLine;  // empty: none
};

class TrashDialog : public TrashFixture, public testing::TestWithParam<TrashCase> {};

// Start(3, 2) sets level 3 with 2 mistakes. One pair is finished and a second drag is open when
// the dialog appears, so the test can tell what the answer does to finished lines from what it
// does to the drag.
TEST_P(TrashDialog, AnswersWhileADragIsFrozen) {
    const TrashCase c = GetParam();
    Start(3, 2);
    Pair("kiri0", "kanan0");
    Send("down kiri1");  // a drag in progress
    MovePointer({1, 1});
    events().ShowTrashConfirmDialog();
    EXPECT_FALSE(gm().interactable);
    EXPECT_TRUE(dialog().visible);
    EXPECT_TRUE(WhiteRunning());

    // Frozen: the line stays where it was and the cards ignore the pointer.
    MovePointer({2, -1});
    // The pointer is at x = 2 by now, but the line's end remains at 1, where it was when the
    // dialog opened.
    EXPECT_NEAR(dragging().secondPoint.x, 1, 1e-4f);
    // Letting kiri1 go over kanan2 would be a wrong pair. The mistakes staying at 2 and the drag
    // staying enabled show that both the enter and the release were ignored.
    Send("enter kanan2");
    Send("up kiri1");
    EXPECT_EQ(root().kesalahan, 2);
    EXPECT_TRUE(gm().enableDragging);

    events().TrashConfirmDialogEvent(engine::GameObject::Find(c.button));
    platform.Frames(1);
    EXPECT_FALSE(dialog().visible);
    EXPECT_FALSE(WhiteRunning());
    EXPECT_TRUE(gm().interactable);
    // After yes no lines are left and the card is free again; after any other button the finished
    // pair is kept.
    EXPECT_EQ(LineNames().empty(), c.cleared);
    EXPECT_EQ(card("kiri0").connected, !c.cleared);
    // An empty text skips the check, so the OtherButton row makes no claim about the log.
    if (*c.logLine) {
        EXPECT_TRUE(log.Contains(c.logLine));
    }
    // Neither answer may touch the counters: clearing the lines costs no mistake and keeps the
    // level.
    EXPECT_EQ(root().kesalahan, 2);
    EXPECT_EQ(root().tingkat, 3);

    // The drag goes on following the pointer until the next release.
    MovePointer({3, -2});
    EXPECT_NEAR(dragging().secondPoint.x, 3, 1e-4f);
    Send("up kiri1");
    EXPECT_FALSE(gm().enableDragging);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TrashDialog,
                         testing::Values(TrashCase{"YesButton", true, "Trash Confirm Dialog : Yes button clicked"},
                                         TrashCase{"NoButton", false, "Trash Confirm Dialog : No button clicked"},
                                         TrashCase{"OtherButton", false, ""}),
                         [](const testing::TestParamInfo<TrashCase>& info) { return std::string(info.param.button); });

// A null button returns before anything is hidden, so the dialog stays up and the board stays
// frozen. An unknown but existing button, in contrast, closes the dialog.
TEST(TrashDialogFaults, AnAbsentButtonDoesNothing) {
    TrashFixture f;
    f.Start();
    f.events().ShowTrashConfirmDialog();
    f.events().TrashConfirmDialogEvent(nullptr);
    EXPECT_TRUE(f.dialog().visible);
    EXPECT_FALSE(f.gm().interactable);
}

// The third pair completes the board and the level's end follows after a delay. Yes is pressed
// inside that delay, and the level must still go from 2 to 3 and the animation box must still
// appear.
TEST(TrashDialogFaults, YesAfterTheLastPairStillLetsTheLevelEnd) {
    TrashFixture f;
    f.Start(2);
    f.Pair("kiri0", "kanan0");
    f.Pair("kiri1", "kanan1");
    f.Pair("kiri2", "kanan2");
    f.events().ShowTrashConfirmDialog();
    f.events().TrashConfirmDialogEvent(engine::GameObject::Find("YesButton"));
    f.platform.Seconds(1.3f);
    EXPECT_EQ(f.root().tingkat, 3);
    EXPECT_TRUE(f.ctrl().AnimBox->activeSelf());
}

// No frame runs between the calls, so a trigger once set stays set until it is reset. Show and
// Hide therefore each have to clear the other's trigger, or both would be pending at the next
// animator update.
TEST(ConfirmDialog, ShowAndHideFireTheirTriggers) {
    TrashFixture f;
    f.Start();
    auto& d = f.dialog();
    d.Show();
    EXPECT_TRUE(d.animator->GetBool("On"));
    EXPECT_FALSE(d.animator->GetBool("Off"));
    d.Hide();
    EXPECT_FALSE(d.animator->GetBool("On"));
    EXPECT_TRUE(d.animator->GetBool("Off"));
}

// ---- loads through the canvas-fade loader ---------------------------------------------

struct LoadCase {
    // Becomes the suffix of the test's name, where googletest does not accept a minus sign; hence
    // LevelMinus2 for the scene Level-2.
    const char* name;
    std::function<void(UIEvents2&)> press;
    const char* scene;
};

class FadeLoads : public support::AppFixture, public testing::TestWithParam<LoadCase> {};

// The target scenes are registered up front so that the loader can find them by name. A level's
// scene name is "Level" followed by the number, sign included, so -2 gives Level-2. The Restart
// row ends in the scene it began in; the Restart test below checks that a reload really resets the
// board.
TEST_P(FadeLoads, ReachTheirScene) {
    SceneWithRoot("Here", [] {
        engine::Instantiate(CanvasFadeTemplate());
        engine::GameObject::Create("UIEvents2").AddComponent<UIEvents2>();
    });
    for (const char* s : {"Main", "Level0", "Level3", "Level-2"}) SceneWithRoot(s);
    engine.Boot("Here");
    platform.Frames(1);
    GetParam().press(*engine::FindObjectOfType<UIEvents2>());
    // The load waits for the fade, so two seconds are stepped before the active scene is read.
    platform.Seconds(2);
    EXPECT_EQ(active(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Events, FadeLoads,
    testing::Values(LoadCase{"Restart", [](UIEvents2& e) { e.RestartClickEvent(); }, "Here"},
                    LoadCase{"Main", [](UIEvents2& e) { e.LoadMainScene(); }, "Main"},
                    LoadCase{"Level0", [](UIEvents2& e) { e.LoadLevel(0); }, "Level0"},
                    LoadCase{"Level3", [](UIEvents2& e) { e.LoadLevel(3); }, "Level3"},
                    LoadCase{"LevelMinus2", [](UIEvents2& e) { e.LoadLevel(-2); }, "Level-2"}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST(Restart, ReloadsTheLevelWithItsCountsAndNoIntroduction) {
    TrashFixture f;
    // Takes the place of the scene the fixture's constructor set up under the same name. It has to
    // come before Start, and it adds the fader that the restart needs.
    f.SceneWithRoot(BoardFixture::kScene, [] {
        BoardFixture::Build(true, false);
        engine::Instantiate(CanvasFadeTemplate());
        engine::GameObject::Create("UIEvents2").AddComponent<UIEvents2>();
    });
    f.Start(4, 3);
    f.Pair("kiri0", "kanan0");
    // Forgets the sounds of the first start, so the count at the end covers just the time after
    // the restart.
    f.audio().Clear();
    f.events().RestartClickEvent();
    f.platform.Seconds(2);
    EXPECT_TRUE(BoardFixture::LineNames().empty());
    EXPECT_FALSE(BoardFixture::card("kiri0").connected);
    EXPECT_EQ(f.ctrl().lvShow->text, "Level 4");
    EXPECT_EQ(f.ctrl().scoreShow->text, "Kesalahan : 3");
    EXPECT_EQ(f.audio().StartCount("menjodohkan"), 0);
}

// The request is recorded during the call itself, so it can be read without stepping a frame.
TEST(LeaveApp, AsksToQuit) {
    support::AppFixture f;
    f.SceneWithRoot("Here", [] { engine::GameObject::Create("UIEvents2").AddComponent<UIEvents2>(); });
    f.engine.Boot("Here");
    engine::FindObjectOfType<UIEvents2>()->LeaveApp();
    EXPECT_TRUE(f.engine.quitRequested());
}

// ---- overlays, back key, keepers ---------------------------------------------------

TEST(Overlays, EachKindHasItsOwnSharedStateMachine) {
    support::EngineFixture f;
    WhiteArea2::Show();  // nothing known yet: nothing happens
    f.Register("O", [] {
        auto& white = engine::GameObject::Create("WhiteArea");
        white.AddComponent<engine::Animator>().controller = Params({}, "Running");
        white.AddComponent<WhiteArea2>();
        auto& win = engine::GameObject::Create("WinArea");
        win.AddComponent<engine::Animator>().controller = Params({}, "Running");
        win.AddComponent<WinArea2>();
    });
    f.engine.Boot("O");
    ASSERT_TRUE(WhiteArea2::WhiteAreaAnimator());
    ASSERT_TRUE(WinArea2::WinAreaAnimator());
    EXPECT_NE(WhiteArea2::WhiteAreaAnimator().get(), WinArea2::WinAreaAnimator().get());
    // Setting the white overlay's flag must leave the win overlay's alone, which would fail if
    // both kinds shared one stored animator.
    WhiteArea2::Show();
    EXPECT_TRUE(WhiteArea2::WhiteAreaAnimator()->GetBool("Running"));
    EXPECT_FALSE(WinArea2::WinAreaAnimator()->GetBool("Running"));
    // Switched off and on again, an overlay starts hidden.
    auto* white = engine::GameObject::Find("WhiteArea");
    // Running is true at this point because of the Show above, so finding it false afterwards
    // proves that switching the object on again resets it.
    white->SetActive(false);
    white->SetActive(true);
    EXPECT_FALSE(WhiteArea2::WhiteAreaAnimator()->GetBool("Running"));
}

// The three idle frames show that nothing is raised without a press. One press then gives exactly
// one call, and a click reaches the same event directly.
TEST(EscapeEvent, InvokesOncePerKeyPressAndOnClick) {
    support::EngineFixture f;
    f.Register("E", [] { engine::GameObject::Create("Escape").AddComponent<EscapeEvent2>(); });
    f.engine.Boot("E");
    int calls = 0;
    engine::FindObjectOfType<EscapeEvent2>()->escapeEvent.AddListener([&] { ++calls; });
    f.platform.Frames(3);
    EXPECT_EQ(calls, 0);
    f.platform.Key(engine::KeyCode::Escape);
    EXPECT_EQ(calls, 1);
    engine::FindObjectOfType<EscapeEvent2>()->OnEscapeClick();
    EXPECT_EQ(calls, 2);
}

// The same object is built in both scenes. The pointer from scene A must still be the instance
// after B has loaded, which means that the keeper outlives its scene and the copy from B removes
// itself.
TEST(AudioSources, TheFirstKeeperStaysAndLaterCopiesGo) {
    support::EngineFixture f;
    auto keeper = [] {
        auto& go = engine::GameObject::Create("AudioSources");
        go.AddComponent<engine::AudioSource>();
        go.AddComponent<engine::AudioSource>();
        go.AddComponent<AudioSources2>();
    };
    f.Register("A", keeper);
    f.Register("B", keeper);
    f.engine.Boot("A");
    AudioSources2* first = AudioSources2::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->audioSources.size(), 2u);
    engine::SceneManager::LoadScene("B");
    // Gives the load and the removal of the surplus copy time to finish before the keepers are
    // counted.
    f.platform.Frames(2);
    EXPECT_EQ(AudioSources2::instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<AudioSources2>().size(), 1u);
}

TEST(SingletonManager, MakesOneOfEachMissingName) {
    support::EngineFixture f;
    f.Register("S", [] {
        engine::GameObject::Create("Present");
        auto& manager = engine::GameObject::Create("Managers");
        auto& singletons = manager.AddComponent<SingletonManager2>();
        auto make = [](const char* name, const char* mark) {
            // The tag records which template made an object, since two of them share the name
            // Sound.
            return engine::Template{name, [mark](engine::GameObject& go) { go.tag = mark; }};
        };
        singletons.values = {make("Sound", "first"), make("Sound", "second"), make("Present", "copy"),
                             make("Ads", "first")};
        singletons.InitManagers();  // again: nothing new
    });
    f.engine.Boot("S");
    std::vector<std::string> sounds;
    // Names are collected and sorted because the test does not depend on the order of the search.
    // The first Sound and Ads are made; the second Sound and Present are skipped, as objects with
    // those names already exist.
    for (auto* go : engine::GameObject::FindGameObjectsWithTag("first")) sounds.push_back(go->name);
    std::sort(sounds.begin(), sounds.end());
    EXPECT_EQ(sounds, (std::vector<std::string>{"Ads", "Sound"}));
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("second").empty());
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("copy").empty());
}

TEST(Colors, HaveTheirValues) {
    EXPECT_EQ(Colors2::greenColor, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(Colors2::whiteColor, (engine::Color{1, 1, 1, 1}));
    // These components are fractions that a float cannot hold exactly, so they are compared with a
    // tolerance, unlike the colours made of zeros and ones.
    EXPECT_FLOAT_EQ(Colors2::yellowColor.g, 0.92156863f);
    EXPECT_FLOAT_EQ(Colors2::yellowColor.b, 0.015686275f);
    EXPECT_EQ(Colors2::redColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(Colors2::cyanColor, (engine::Color{0, 1, 1, 1}));
}

}  // namespace
