// Tests of the canvas-fade loader.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/scene_loader2.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Writes down every new alpha of the overlay, frame by frame, and what the overlay did meanwhile.
class OverlayWatcher : public Behaviour {
public:
    Ref<CanvasGroup> group;
    std::vector<float> alphas;
    bool blockedWhileFading = false;

protected:
    void LateUpdate() override {
        if (!group) return;
        // Rounding to thousandths absorbs small float error in the alpha; 100 / 1000 and 1 / 10.0f
        // give the same float, so the list can be compared exactly with Ramp.
        float a = std::round(group->alpha * 1000) / 1000;
        // A step lasts more than one frame, so a value equal to the last one is dropped; one that
        // comes back later is written again, which keeps the fade down apart from the fade up.
        if (alphas.empty() || alphas.back() != a) alphas.push_back(a);
        if (a > 0 && a < 1 && group->blocksRaycasts) blockedWhileFading = true;
    }
};

// The tests start LoadScene on this scene object, because the overlay's own object is switched off
// between fades.
class Starter : public Behaviour {};

struct LoaderFixture : support::EngineFixture, ::testing::Test {
    std::vector<std::string> loads;
    float alphaAtLoad = -1;

    LoaderFixture() {
        // No scene sets the loader's canvasGroup, yet the tests read it, so the CanvasGroup is
        // added first and is there when the loader is added.
        auto overlayScene = [](Scene&) {
            auto& overlay = GameObject::Create("SceneLoader2");
            auto& group = overlay.AddComponent<CanvasGroup>();
            group.alpha = 0;
            group.blocksRaycasts = false;
            overlay.AddComponent<SceneLoader2>();
            GameObject::Create("Screen").AddComponent<Starter>();
        };
        engine.registry().Register("First", overlayScene);
        engine.registry().Register("Menu", overlayScene);  // carries its own copy
        engine.registry().Register("Plain", [](Scene&) { GameObject::Create("Screen").AddComponent<Starter>(); });
        engine.sceneLoaded().AddListener([this](Scene& s) {
            loads.push_back(s.name());
            // Both checks are needed: one test destroys the loader and another empties its
            // canvasGroup before loading.
            if (auto* l = SceneLoader2::instance(); l && l->canvasGroup) alphaAtLoad = l->canvasGroup->alpha;
        });
        engine.Boot("First");
        platform.Seconds(1);  // the first scene's own fade-out
        loads.clear();
    }

    SceneLoader2& loader() { return *SceneLoader2::instance(); }
    Starter& screen() { return *FindObjectOfType<Starter>(); }
    // The watcher has to outlive the load between the two fades, and it follows the group of the
    // loader that is live at the time of the call.
    OverlayWatcher& Watch() {
        auto& go = GameObject::Create("Watcher");
        DontDestroyOnLoad(go);
        auto& w = go.AddComponent<OverlayWatcher>();
        w.group = loader().canvasGroup;
        return w;
    }
};

std::vector<float> Ramp(bool up) {
    std::vector<float> out;
    for (int i = 0; i <= 10; ++i) out.push_back((up ? i : 10 - i) / 10.0f);
    return out;
}

}  // namespace

TEST_F(LoaderFixture, TheFirstSceneFadesOutAndLeavesTheOverlayOff) {
    ASSERT_NE(SceneLoader2::instance(), nullptr);
    EXPECT_FALSE(loader().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(loader().canvasGroup->alpha, 0);
    EXPECT_FALSE(loader().canvasGroup->blocksRaycasts);
}

TEST_F(LoaderFixture, LoadSceneFadesInInTenthsLoadsFadesOutAndLetsInputThrough) {
    auto& watch = Watch();
    screen().StartCoroutine(loader().LoadScene("Menu"));
    // No frame has run yet, so this holds only because the routine's first part runs inside
    // StartCoroutine.
    EXPECT_TRUE(loader().gameObject().activeSelf());
    platform.Seconds(1.5f);
    ASSERT_EQ(loads, std::vector<std::string>{"Menu"});
    EXPECT_FLOAT_EQ(alphaAtLoad, 1);
    std::vector<float> expected = Ramp(true);
    auto down = Ramp(false);
    // The 1 at the top ends one ramp and starts the other, and the watcher drops repeats, so the
    // second ramp joins without its first value: 11 + 10 = 21 entries.
    expected.insert(expected.end(), down.begin() + 1, down.end());
    EXPECT_EQ(watch.alphas, expected);
    EXPECT_TRUE(watch.blockedWhileFading);
    EXPECT_FALSE(loader().canvasGroup->blocksRaycasts);
    EXPECT_FALSE(loader().gameObject().activeSelf());
    EXPECT_EQ(FindObjectsOfType<SceneLoader2>().size(), 0u);  // the copy of "Menu" removed itself; the live one is off
    EXPECT_NE(SceneLoader2::instance(), nullptr);
}

TEST_F(LoaderFixture, AFullFadeTakesTenStepsOf0_03Seconds) {
    screen().StartCoroutine(loader().LoadScene("Plain"));
    // One frame to switch on, then ten waits of 0.03 s at 1/60 s a frame.
    platform.Seconds(0.30f);
    // Each wait ends on its second frame, at about 0.033 s, so ten take 20 frames; 0.30 s is 18
    // frames and too early, and the next 0.1 s brings the count to 24.
    EXPECT_TRUE(loads.empty());
    platform.Seconds(0.1f);
    EXPECT_EQ(loads, std::vector<std::string>{"Plain"});
}

TEST_F(LoaderFixture, AnEmptyNameLeavesTheOverlayOnButLoadsNothing) {
    screen().StartCoroutine(loader().LoadScene(""));
    platform.Seconds(1);
    EXPECT_TRUE(loads.empty());
    EXPECT_TRUE(loader().gameObject().activeSelf());
    EXPECT_FALSE(loader().canvasGroup->blocksRaycasts);
}

TEST_F(LoaderFixture, OtherLoadsLeaveTheOverlayOpaqueButHiddenUntilItsNextUse) {
    SceneManager::LoadScene("Plain");
    platform.Seconds(1);
    EXPECT_FLOAT_EQ(loader().canvasGroup->alpha, 1);
    EXPECT_FALSE(loader().gameObject().activeSelf());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);  // no routine started on the switched-off object

    // No frame passes between Watch and StartCoroutine, so the left-over alpha of 1 is not sampled
    // and the first entry is the value LoadScene sets.
    auto& watch = Watch();
    screen().StartCoroutine(loader().LoadScene("Menu"));
    EXPECT_TRUE(loader().gameObject().activeSelf());
    platform.Seconds(1.5f);
    EXPECT_EQ(watch.alphas.front(), 0);  // set back to 0 before the fade in
    EXPECT_EQ(watch.alphas.size(), 21u);
    EXPECT_EQ(loads.back(), "Menu");
}

TEST_F(LoaderFixture, WithoutACanvasGroupTheSceneLoadsAfterOneFrame) {
    loader().canvasGroup.Reset();
    screen().StartCoroutine(loader().LoadScene("Plain"));
    // Two frames are far fewer than the 20 or so of a fade, so a load by now shows that the fade
    // was skipped.
    platform.Frames(2);
    EXPECT_EQ(loads, std::vector<std::string>{"Plain"});
}

TEST_F(LoaderFixture, DestroyingTheLiveLoaderUnsubscribesIt) {
    Destroy(loader().gameObject());
    platform.Frames(1);
    EXPECT_EQ(SceneLoader2::instance(), nullptr);
    // Plain carries no overlay; a scene with one would bring in a new loader with its own
    // subscription and change the count below.
    SceneManager::LoadScene("Plain");
    platform.Frames(2);
    EXPECT_EQ(loads, std::vector<std::string>{"Plain"});
    EXPECT_EQ(engine.sceneLoaded().size(), 1u);  // only the fixture's own listener is left
}
