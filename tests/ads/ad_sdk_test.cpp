// Tests of the ads SDK: modes, loads, shows, placeholders and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/all.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/ads/banner_view.h"
#include "engine/platform/ads/interstitial_ad.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"

using namespace engine;
using namespace engine::ads;

namespace {

// Tests here request an ad, advance the headless platform with Seconds or Frames, then check event
// counts and what Sdk() reports as visible or shown. The platform is built from engine, so engine
// must be declared before it.
struct SdkFixture : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;

    // Call before LoadAd. With a delay of 0 a load is finished after the next Frames(1), which
    // several tests rely on.
    void Demo(float delay = 0.5f) {
        Sdk().SetMode(AdsMode::Demo);
        Sdk().SetLoadDelay(delay);
    }
};

// The listeners hold a pointer to this object, so it must stay in place and outlive the ad's
// events. The tests declare it before the ad, so it is destroyed after it.
struct Counts {
    int loaded = 0, failed = 0, opening = 0, closed = 0;
    template <typename Ad>
    void Watch(Ad& ad) {
        ad.OnAdLoaded().AddListener([this] { ++loaded; });
        ad.OnAdFailedToLoad().AddListener([this](const std::string&) { ++failed; });
        ad.OnAdOpening().AddListener([this] { ++opening; });
        ad.OnAdClosed().AddListener([this] { ++closed; });
    }
};

}  // namespace

TEST(AdsSdkSettings, ModeAndDelayComeFromTheSettingsAndAnUnknownModeFallsBackToOff) {
    struct Case {
        const char* text;
        AdsMode mode;
        float delay;
        int warnings;
    };
    // In the last case neither value can be read: loud is no known mode and soon is no number, so
    // both fall back and two warnings are counted.
    for (Case c : {Case{"", AdsMode::Off, 0.5f, 0}, Case{"ads.mode = demo\nads.demo_load_delay = 2", AdsMode::Demo, 2, 0},
                   Case{"ads.mode = loud\nads.demo_load_delay = soon", AdsMode::Off, 0.5f, 2}}) {
        // A new engine per case keeps settings from leaking into the next. The text is loaded
        // before Sdk() is asked for its values.
        Engine engine;
        LogRecorder log;
        engine.service<Settings>().LoadText(c.text, "test");
        EXPECT_EQ(Sdk().mode(), c.mode) << c.text;
        EXPECT_FLOAT_EQ(Sdk().loadDelay(), c.delay) << c.text;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), c.warnings) << c.text;
    }
}

TEST_F(SdkFixture, OffModeFailsEveryLoadQuietlyAndShowsNothing) {
    Counts banner, full;
    BannerView b("banner-unit", AdSize::SmartBanner(), AdPosition::Bottom);
    InterstitialAd i("full-unit");
    banner.Watch(b);
    full.Watch(i);
    b.LoadAd(AdRequest::Builder().Build());
    i.LoadAd(AdRequest::Builder().Build());
    // Three seconds is six times the 0.5 s fallback delay, so a load that was merely late would
    // still be counted.
    platform.Seconds(3);
    EXPECT_EQ(banner.failed, 1);
    EXPECT_EQ(full.failed, 1);
    EXPECT_EQ(banner.loaded + full.loaded, 0);
    i.Show();
    platform.Frames(1);
    EXPECT_FALSE(i.IsLoaded());
    EXPECT_EQ(full.opening, 0);
    EXPECT_TRUE(Sdk().VisibleBanners().empty());
    EXPECT_EQ(Sdk().ShownInterstitial(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdkFixture, DemoBannerLoadsAfterTheDelayShowsItselfAndHidesAndShowsOnRequest) {
    Demo(0.5f);
    Counts c;
    BannerView b("banner-unit", AdSize::SmartBanner(), AdPosition::Bottom);
    c.Watch(b);
    b.LoadAd(AdRequest::Builder().Build());
    // 0.4 s falls short of the 0.5 s delay; 0.2 s more makes 0.6 s, so the check does not depend
    // on the exact frame of the load.
    platform.Seconds(0.4f);
    EXPECT_EQ(c.loaded, 0);
    EXPECT_TRUE(Sdk().VisibleBanners().empty());
    platform.Seconds(0.2f);
    EXPECT_EQ(c.loaded, 1);
    // Show has not been called: loading alone made the banner visible.
    ASSERT_EQ(Sdk().VisibleBanners().size(), 1u);
    EXPECT_EQ(Sdk().VisibleBanners()[0]->position, AdPosition::Bottom);
    b.Hide();
    EXPECT_TRUE(Sdk().VisibleBanners().empty());
    // No second LoadAd is needed, since Hide keeps the loaded ad.
    b.Show();
    EXPECT_EQ(Sdk().VisibleBanners().size(), 1u);
    b.Destroy();
    platform.Frames(1);
    EXPECT_TRUE(Sdk().VisibleBanners().empty());
    EXPECT_EQ(Sdk().liveAdCount(), 0);
}

TEST_F(SdkFixture, DemoLoadWithABlankAdUnitFails) {
    Demo(0.1f);
    Counts c;
    InterstitialAd i("");
    c.Watch(i);
    i.LoadAd(AdRequest::Builder().Build());
    platform.Seconds(0.5f);
    EXPECT_EQ(c.failed, 1);
    EXPECT_FALSE(i.IsLoaded());
}

TEST_F(SdkFixture, FullScreenAdShowsOnceAndItsCloseBoxFiresClosedOnceAndSwallowsTheTap) {
    Demo(0.1f);
    Counts c;
    InterstitialAd i("full-unit");
    c.Watch(i);
    i.Show();  // not loaded yet: nothing
    EXPECT_EQ(c.opening, 0);
    i.LoadAd(AdRequest::Builder().Build());
    platform.Seconds(0.2f);
    ASSERT_TRUE(i.IsLoaded());
    i.Show();
    // Opening is raised within Show, with no frame in between.
    EXPECT_EQ(c.opening, 1);
    EXPECT_TRUE(i.isShowing());

    // A tap in the middle of the screen neither closes the ad nor reaches the app.
    platform.PointerDown({960, 540});
    platform.Frames(1);
    // Read right after the frame that handles the press, when the app would otherwise see it.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(i.isShowing());
    platform.PointerUp({960, 540});
    platform.Frames(1);

    // The close box sits in the top right corner.
    platform.Tap({1920 - 80, 1080 - 80});
    // The tap lands at (1840, 1000), 80 pixels in from the right and top edges of a 1920 by 1080
    // screen whose y grows upward.
    platform.Frames(2);
    EXPECT_EQ(c.closed, 1);
    EXPECT_FALSE(i.isShowing());
    EXPECT_FALSE(i.IsLoaded());  // a shown ad is used up
    i.Show();
    EXPECT_EQ(c.opening, 1);
}

TEST_F(SdkFixture, BackKeyClosesTheFullScreenAdWithoutReachingTheApp) {
    Demo(0);
    Counts c;
    InterstitialAd i("full-unit");
    c.Watch(i);
    i.LoadAd(AdRequest::Builder().Build());
    platform.Frames(1);
    i.Show();
    platform.Key(KeyCode::Escape);
    platform.Frames(1);
    // The frame that closes the ad also hides the key from the app, so one press cannot act on the
    // screen behind as well.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(c.closed, 1);
}

TEST_F(SdkFixture, AnAdDestroyedInsideItsOwnClosedEventIsSafe) {
    Demo(0);
    auto ad = std::make_unique<InterstitialAd>("full-unit");
    int closed = 0;
    // Replacing ad deletes the object whose event is still running this lambda. The lambda then
    // reads its captured reference again for LoadAd, so the running listener must outlive the ad
    // it was added to.
    ad->OnAdClosed().AddListener([&] {
        ++closed;
        ad->Destroy();
        ad = std::make_unique<InterstitialAd>("full-unit");
        ad->LoadAd(AdRequest::Builder().Build());
    });
    ad->LoadAd(AdRequest::Builder().Build());
    platform.Frames(1);
    ad->Show();
    Sdk().CloseShownAd();
    platform.Frames(1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(ad->IsLoaded());
    // Only the replacement is left; the destroyed ad no longer counts.
    EXPECT_EQ(Sdk().liveAdCount(), 1);
}

TEST_F(SdkFixture, InitializeRunsItsHandlerOnTheNextFrame) {
    int calls = 0;
    MobileAds::Initialize([&](InitializationStatus) { ++calls; });
    EXPECT_EQ(calls, 0);
    platform.Frames(1);
    EXPECT_EQ(calls, 1);
    platform.Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Sdk().initialized());
}

TEST_F(SdkFixture, PlaceholdersAreDrawnOverEverythingWhereTheAdsAre) {
    Demo(0);
    auto& cam = GameObject::Create("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    BannerView b("banner-unit", AdSize::SmartBanner(), AdPosition::Bottom);
    InterstitialAd i("full-unit");
    b.LoadAd(AdRequest::Builder().Build());
    i.LoadAd(AdRequest::Builder().Build());
    platform.Frames(1);

    // Builds the draw list anew on each call, so results follow the current ad state, and returns
    // copies that outlast later builds.
    auto commandsOf = [](const std::string& source) {
        std::vector<DrawCommand> out;
        for (auto& c : Engine::current().service<DrawListBuilder>().Build().commands)
            if (c.source == source) out.push_back(c);
        return out;
    };
    auto banner = commandsOf("AdBanner");
    ASSERT_FALSE(banner.empty());
    Vector3 bottomLeft = Camera::main()->ScreenToWorldPoint({0, 0, 0});
    Vector3 bottomRight = Camera::main()->ScreenToWorldPoint({1920, 0, 0});
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f;
    for (auto& v : banner[0].triangles) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
    }
    EXPECT_NEAR(minX, bottomLeft.x, 1e-4);  // a smart banner spans the width, on the bottom edge
    EXPECT_NEAR(maxX, bottomRight.x, 1e-4);
    EXPECT_NEAR(minY, bottomLeft.y, 1e-4);
    EXPECT_TRUE(commandsOf("AdInterstitial").empty());

    i.Show();
    EXPECT_FALSE(commandsOf("AdInterstitial").empty());
    EXPECT_FALSE(commandsOf("AdClose").empty());
    // rfind with position 0 matches only a prefix, so AdBanner, AdInterstitial and AdClose are
    // passed over and the rest must sort below the banner.
    for (auto& c : Engine::current().service<DrawListBuilder>().Build().commands)
        if (c.source.rfind("Ad", 0) != 0) {
            EXPECT_LT(c.sortingOrder, banner[0].sortingOrder);
        }
}
