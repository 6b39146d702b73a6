// Tests of the splash screens' timers.
#include <gtest/gtest.h>

#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/logo.h"
#include "navigation/logo2.h"
#include "navigation/scene_loader2.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Runs a splash component in a small "Logo" scene and checks when, how often and by which way it
// goes on to the next scene. Register stores a builder for that scene, and Boot then runs it, so
// the component must be registered before the boot. The listener notes each load with its game
// time; the tests clear the list after Boot to leave out the load of "Logo" itself.
struct SplashFixture : support::EngineFixture, ::testing::Test {
    std::vector<std::pair<std::string, double>> loads;

    SplashFixture() {
        engine.registry().Register("Menu", [](Scene&) {});
        engine.sceneLoaded().AddListener([this](Scene& s) { loads.push_back({s.name(), engine.time().time}); });
    }

    template <typename Splash>
    void Register(const std::string& next, float sleep = 5) {
        // The name and the time are captured by copy, because the builder runs after Register has
        // returned.
        engine.registry().Register("Logo", [next, sleep](Scene&) {
            auto& splash = GameObject::Create("Logo").AddComponent<Splash>();
            splash.sleepTime = sleep;
            splash.nextSceneName = next;
        });
    }
};

}  // namespace

TEST_F(SplashFixture, LogoLoadsTheNextSceneAfterItsSleepTime) {
    Register<Logo>("Menu");
    engine.Boot("Logo");
    loads.clear();
    platform.Seconds(4.95f);
    EXPECT_TRUE(loads.empty());
    platform.Seconds(0.1f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, "Menu");
    // One and a half frames at 60 per second, about 0.025 seconds, since a load can only happen on
    // a frame.
    EXPECT_NEAR(loads[0].second, 5.0, 1.5 / 60);
}

TEST_F(SplashFixture, ATapOrATouchSkipsTheLogoOnceAndTheTimerDoesNotLoadAgain) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        // Registered and booted afresh for each kind of input, so the second round starts with a
        // new splash and a new timer.
        Register<Logo>("Menu");
        engine.Boot("Logo");
        platform.Seconds(0.5f);
        loads.clear();
        if (touch) {
            platform.TouchBegin(0, {300, 300});
            // The frame between begin and end lets the splash see the finger down.
            platform.Frames(1);
            platform.TouchEnd(0, {300, 300});
            platform.Frames(1);
        } else {
            platform.Tap({300, 300});
        }
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, "Menu");
        // Half a second of the five had passed, so the timer would run out within these six
        // seconds and show up as a second load.
        platform.Seconds(6);
        EXPECT_EQ(loads.size(), 1u);
    }
}

TEST_F(SplashFixture, LogoWithNoNextSceneStaysOnTheSplash) {
    Register<Logo>("", 1);
    engine.Boot("Logo");
    platform.Seconds(3);
    EXPECT_EQ(SceneManager::activeSceneName(), "Logo");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(SplashFixture, Logo2LeavesThroughTheCanvasFadeLoader) {
    engine.registry().Register("Logo", [](Scene&) {
        auto& overlay = GameObject::Create("SceneLoader2");
        auto& group = overlay.AddComponent<CanvasGroup>();
        // The overlay starts out invisible and lets input through, so any cover seen later comes
        // from the loader.
        group.alpha = 0;
        group.blocksRaycasts = false;
        overlay.AddComponent<SceneLoader2>();
        auto& splash = GameObject::Create("Logo").AddComponent<Logo2>();
        splash.sleepTime = 1;
        splash.nextSceneName = "Menu";
    });
    engine.Boot("Logo");
    loads.clear();
    // The timer ends after one second and the loader then fades in before it loads: nothing yet at
    // 1.2 seconds, the menu by 1.5.
    platform.Seconds(1.2f);
    EXPECT_TRUE(loads.empty());  // still fading in
    platform.Seconds(0.3f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, "Menu");
    platform.Seconds(0.5f);
    EXPECT_EQ(GameObject::Find("SceneLoader2"), nullptr);  // faded out and switched off
}

TEST_F(SplashFixture, Logo2WithoutALoaderWarnsAndStays) {
    // This scene has no SceneLoader2, so when the timer ends Logo2 has nothing to leave through.
    Register<Logo2>("Menu", 1);
    engine.Boot("Logo");
    platform.Seconds(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Logo");
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}
