// Tests of the splash scene as built.
#include <gtest/gtest.h>

#include "ads/ads_manager2.h"
#include "core/root.h"
#include "engine/core/all.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/headless/headless_platform.h"
#include "navigation/scene_fader.h"
#include "navigation/scene_loader2.h"
#include "scenes/all_scenes.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// Boots the splash scene as the program builds it and follows it to a "Menu" that is only an empty
// scene. The constructor registers that scene after the real ones, and its listener notes each
// load with the game time. Booting loads a scene too, so a test that counts loads has to clear the
// list after Boot. The other tests run past the change of scene and then look at the surviving
// objects and the log.
struct LogoScene : support::EngineFixture, ::testing::Test {
    std::vector<std::pair<std::string, double>> loads;

    LogoScene() {
        RegisterAllScenes(engine.registry());
        // The splash only needs a scene of that name to go to.
        engine.registry().Register("Menu", [](Scene&) {});
        engine.sceneLoaded().AddListener([this](Scene& s) { loads.push_back({s.name(), engine.time().time}); });
    }
};

}  // namespace

TEST_F(LogoScene, IsTheFirstSceneAndLeadsToTheMenuAfterThreeSeconds) {
    EXPECT_STREQ(FirstSceneName(), "Logo");
    engine.Boot(FirstSceneName());
    loads.clear();
    // Stops 0.05 seconds short of the three; the next step ends 0.05 seconds past them, so the
    // load must fall between.
    platform.Seconds(2.95f);
    EXPECT_TRUE(loads.empty());
    platform.Seconds(0.1f);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, "Menu");
}

TEST_F(LogoScene, BringsTheObjectsThatLiveForTheWholeRun) {
    engine.Boot("Logo");
    // The change of scene comes after three seconds, so whatever is found below has outlived the
    // splash scene.
    platform.Seconds(4);
    EXPECT_NE(Root::instance(), nullptr);
    EXPECT_NE(SceneFader::instance(), nullptr);
    EXPECT_NE(SceneLoader2::instance(), nullptr);
    ASSERT_NE(AdsManager2::instance(), nullptr);
    EXPECT_TRUE(AdsManager2::instance()->admob);
    EXPECT_TRUE(AdsManager2::instance()->videoAd);
    EXPECT_TRUE(AdsManager2::instance()->chartBoostAd);
    EXPECT_EQ(AdsManager2::instance()->adPackages->size(), 3u);
    EXPECT_EQ(SceneManager::activeSceneName(), "Menu");
    EXPECT_TRUE(PlayerPrefs::HasKey("Game Initialized"));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);
}

// No identifiers are set. With ads off (as shipped) that needs no warning, only one info line;
// with ads on, both components say what is missing. Nothing is ever shown.
struct LogoAds : LogoScene, ::testing::WithParamInterface<bool> {};

TEST_P(LogoAds, TheSchedulerReportsWhatIsNotSetOnlyWhileAdsAreOn) {
    const bool on = GetParam();
    ads::Sdk().SetMode(on ? ads::AdsMode::Demo : ads::AdsMode::Off);
    engine.Boot("Logo");
    platform.Seconds(4);
    EXPECT_EQ(log.Count("App ID is undefined"), on ? 1 : 0);
    EXPECT_EQ(log.Count("Banner AdUnit is not defined in AdMob component"), on ? 1 : 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), on ? 2 : 0);
    int offNotes = 0;
    for (const std::string& line : log.Texts()) offNotes += line.rfind("Ads are off", 0) == 0;
    EXPECT_EQ(offNotes, on ? 0 : 1);
    EXPECT_EQ(ads::Sdk().liveAdCount(), 1);  // Root's full-screen request, failing quietly
}

INSTANTIATE_TEST_SUITE_P(AdsOffAndOn, LogoAds, ::testing::Bool());
