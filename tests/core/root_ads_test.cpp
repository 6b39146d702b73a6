// Tests of Root's ad hooks: the first request, the third return, closing and banners.
#include <gtest/gtest.h>

#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/ads/interstitial_ad.h"
#include "engine/platform/settings.h"
#include "root_fixture.h"

using namespace engine;

namespace {

// Each test starts with ads configured, Root booted and one frame run, so the first full-screen
// request is already made and its log line is present.
struct RootAds : RootFixture, ::testing::Test {
    // A pointer, because Root may only be booted after the settings in the constructor body are in
    // place.
    Root* root = nullptr;
    RootAds() {
        auto& settings = engine.service<Settings>();
        // The spaces are deliberate: the banner test expects the id back without them.
        settings.Set("ads.banner_unit_id", "  banner-unit ");
        settings.Set("ads.interstitial_unit_id", "full-unit");
        ads::Sdk().SetMode(ads::AdsMode::Demo);
        ads::Sdk().SetLoadDelay(0.5f);
        root = &Boot();
        platform.Frames(1);
    }
    // A game start from the selection screen, and the return to it.
    void PlayAGameAndReturn() {
        // The counter goes up when a game starts and is checked on the return. The 2 seconds
        // between outlast the usual 0.5 second load delay.
        root->InterAdsCounterIncrease();
        platform.Seconds(2);
        root->InterAdsCounterShow();
    }
};

}  // namespace

TEST_F(RootAds, TheFirstFrameStartsTheSdkAndRequestsAFullScreenAd) {
    EXPECT_TRUE(ads::Sdk().initialized());
    EXPECT_EQ(log.Count("AD LOADED XXX"), 1);
    ASSERT_NE(RootInspector::interstitial(*root), nullptr);
    EXPECT_EQ(RootInspector::interstitial(*root)->adUnitId(), "full-unit");
}

// The counter reaches 1 and 2 without an ad and shows one at 3. It stays 3 while the ad is open,
// because closing resets it, not showing.
TEST_F(RootAds, TheThirdReturnShowsTheLoadedAdAndClosingItResetsTheCounterAndRequestsAnother) {
    PlayAGameAndReturn();
    PlayAGameAndReturn();
    EXPECT_FALSE(log.Contains("SHOW AD XXX"));
    EXPECT_EQ(ads::Sdk().ShownInterstitial(), nullptr);
    PlayAGameAndReturn();
    EXPECT_EQ(log.Count("SHOW AD XXX"), 1);
    EXPECT_NE(ads::Sdk().ShownInterstitial(), nullptr);
    EXPECT_EQ(RootInspector::counterInter(*root), 3);

    log.Clear();
    ads::Sdk().CloseShownAd();
    EXPECT_EQ(RootInspector::counterInter(*root), 0);
    // The line is logged at the request, before any time has passed. The ad itself is ready only
    // after the 0.5 second delay, hence the 0.6 second wait below.
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"AD LOADED XXX"});
    platform.Seconds(0.6f);
    EXPECT_TRUE(RootInspector::interstitial(*root)->IsLoaded());
}

TEST_F(RootAds, WithNoAdReadyTheNextReturnTriesAgain) {
    ads::Sdk().SetLoadDelay(10);
    root->RequestBannerAd();  // throws the loaded ad away for a new, slow one
    // Three returns take 6 seconds and the fourth ends at 8, all short of the 10 second load.
    for (int i = 0; i < 3; ++i) PlayAGameAndReturn();
    EXPECT_FALSE(log.Contains("SHOW AD XXX"));
    PlayAGameAndReturn();
    EXPECT_FALSE(log.Contains("SHOW AD XXX"));
    platform.Seconds(10);
    root->InterAdsCounterShow();
    EXPECT_EQ(log.Count("SHOW AD XXX"), 1);
    // Returns without a ready ad keep counting, so the ad shows at 4: three is a minimum, not an
    // exact match.
    EXPECT_EQ(RootInspector::counterInter(*root), 4);
}

TEST_F(RootAds, TwoBannerRequestsLeaveOneBannerAndTheMenuHidesIt) {
    root->RequestBannerAd();
    root->showBannerAd();
    platform.Seconds(0.6f);
    auto visible = ads::Sdk().VisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0]->adUnitId, "banner-unit");
    EXPECT_EQ(visible[0]->position, ads::AdPosition::Bottom);
    EXPECT_TRUE(visible[0]->size.fullWidth);
    EXPECT_EQ(log.Count("AD LOADED XXX"), 3);  // the first frame's and one per banner request

    root->hideBannerAd();  // what the main menu does on start
    platform.Frames(1);
    EXPECT_TRUE(ads::Sdk().VisibleBanners().empty());
    // Passes as long as hiding with no banner left does no harm.
    root->hideBannerAd();  // nothing left to hide
}

// Uses the plain fixture and sets no unit ids or ad mode itself. The two expected log lines come
// from the first frame and the banner request.
TEST(RootAdsOff, WithAdsOffNothingEverShowsAndNoFailureIsLogged) {
    RootFixture f;
    Root& root = f.Boot();
    f.platform.Frames(1);
    root.RequestBannerAd();
    for (int i = 0; i < 3; ++i) root.InterAdsCounterIncrease();
    f.platform.Seconds(2);
    root.InterAdsCounterShow();
    EXPECT_TRUE(ads::Sdk().VisibleBanners().empty());
    EXPECT_EQ(ads::Sdk().ShownInterstitial(), nullptr);
    EXPECT_EQ(f.log.Texts(), (std::vector<std::string>{"AD LOADED XXX", "AD LOADED XXX"}));
}
