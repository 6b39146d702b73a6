// Tests of the scene start-up ad report.
#include <gtest/gtest.h>

#include <optional>

#include "ads/ads_manager2.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/scene_startup2.h"
#include "support/engine_fixture.h"

using namespace engine;
using Evt = AdPackage2::AdEvent::Event;

namespace {

// A scheduler whose only enabled entry is the VIDEO entry of one event, so a started video routine
// tells which event a scene sent.
struct StartupFixture : support::EngineFixture, ::testing::Test {
    AdsManager2* manager = nullptr;
    VideoAd2* video = nullptr;

    StartupFixture() {
        auto& go = GameObject::Create("AdsManager");
        video = &go.AddComponent<VideoAd2>();
        go.AddComponent<AdMob2>();
        manager = &go.AddComponent<AdsManager2>();
        // The packages have to be built before the next line can index into them.
        manager->Build();
        (*manager->adPackages)[0].isEnabled = false;  // no admob: hiding stays quiet
        // The scenes differ in nothing but their names, so the name alone decides which event is
        // sent.
        for (const char* name : {"Logo", "Main", "Level3", "MyLevel", "Menu", "Levels", "level1"})
            engine.registry().Register(name, [](Scene&) { GameObject::Create("Startup").AddComponent<SceneStartup2>(); });
    }

    // Writes every entry of the video package, on or off, so a call also undoes the one before it.
    void EnableOnly(Evt evt) {
        for (auto& e : *(*manager->adPackages)[2].adEvents) e.isEnabled = e.evt == evt;
    }
};

}  // namespace

TEST_F(StartupFixture, SceneNamesMapToTheirEvents) {
    struct Case {
        const char* scene;
        std::optional<Evt> evt;
    };
    // "MyLevel" and "Levels" count as levels but "level1" does not: the word may stand anywhere in
    // the name, and its capital matters.
    for (Case c : {Case{"Logo", Evt::ON_LOAD_LOGO_SCENE}, Case{"Main", Evt::ON_LOAD_MAIN_SCENE},
                   Case{"Level3", Evt::ON_LOAD_LEVEL_SCENE}, Case{"MyLevel", Evt::ON_LOAD_LEVEL_SCENE},
                   Case{"Levels", Evt::ON_LOAD_LEVEL_SCENE}, Case{"Menu", std::nullopt}, Case{"level1", std::nullopt}}) {
        for (int e = 0; e < 4; ++e) {
            EnableOnly(static_cast<Evt>(e));
            // Taken before the load, since a started video replaces the last routine; a changed id
            // then proves that one began.
            Coroutine before = video->lastVideoRoutine();
            SceneManager::LoadScene(c.scene);
            platform.Frames(2);
            bool shown = video->lastVideoRoutine().id() != before.id();
            // For a scene without an event the right side is false in all four rounds, so such a
            // scene must start nothing at all.
            EXPECT_EQ(shown, c.evt && static_cast<int>(*c.evt) == e) << c.scene << " event " << e;
        }
    }
}

TEST_F(StartupFixture, LeavingTheSceneHidesTheSchedulersBanner) {
    ads::Sdk().SetMode(ads::AdsMode::Demo);  // with ads off, a missing unit is no warning
    (*manager->adPackages)[0].isEnabled = true;
    // The warning about the missing unit serves as the trace of a hide call. Entering Main must
    // not log it, which the check before the second load pins down, so the one counted at the end
    // comes from leaving.
    SceneManager::LoadScene("Main");
    platform.Frames(2);
    EXPECT_FALSE(log.Contains("Banner AdUnit is not defined in AdMob component"));
    SceneManager::LoadScene("Menu");
    platform.Frames(2);
    EXPECT_EQ(log.Count("Banner AdUnit is not defined in AdMob component"), 1);
}

// Builds its own engine because StartupFixture always creates a scheduler.
TEST(SceneStartup2Alone, WithoutASchedulerOnlyAWarningIsLeft) {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;
    // The echo switch is static and would outlast this test, so the last line turns it on again.
    Debug::SetEcho(false);
    engine.registry().Register("Main", [](Scene&) { GameObject::Create("Startup").AddComponent<SceneStartup2>(); });
    engine.registry().Register("Menu", [](Scene&) {});
    engine.Boot("Main");
    platform.Frames(1);
    SceneManager::LoadScene("Menu");
    platform.Frames(1);
    // Covers both entering and leaving Main: the two together may warn once, not once each.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    Debug::SetEcho(true);
}
