// Tests of AdMob2: ids, banner and full-screen ad through the SDK, logged events.
#include <gtest/gtest.h>

#include <functional>

#include "ads/ad_mob2.h"
#include "ads/video_ad2.h"
#include "engine/core/all.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;

namespace {

// The order of the members matters: the platform is built on the engine, so the engine has to be
// declared first.
struct AdMobFixture : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;
    AdMob2* admob = nullptr;

    AdMobFixture() {
        ads::Sdk().SetMode(ads::AdsMode::Demo);
        // Loading takes 0.1 s, so one frame leaves an ad still loading, while the tests' wait of
        // 0.2 s is enough for it to arrive.
        ads::Sdk().SetLoadDelay(0.1f);
        // The component exists before its ids do; it reads them on the first frame, so a test must
        // call Ids before it runs any frame.
        admob = &GameObject::Create("AdsManager").AddComponent<AdMob2>();
    }
    void Ids(const std::string& app, const std::string& banner, const std::string& full) {
        admob->androidAppId = app;
        admob->androidBannerAdUnitID = banner;
        admob->androidInterstitialAdUnitID = full;
    }
};

}  // namespace

TEST_F(AdMobFixture, StartWarnsOnlyAboutABlankAppIdAndPreloadsTheFullScreenAd) {
    Ids("   ", "", " full-unit ");
    platform.Frames(1);
    EXPECT_EQ(log.Count("App ID is undefined"), 1);
    // No test code asked for this ad: the first frame alone requested it.
    ASSERT_TRUE(admob->interstitialAd);
    // The blanks around the id are trimmed before it reaches the SDK.
    EXPECT_EQ(admob->interstitialAd->adUnitId(), "full-unit");
    platform.Seconds(0.2f);
    EXPECT_TRUE(admob->interstitialAd->IsLoaded());
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 1);
}

TEST_F(AdMobFixture, IdentifiersOfBlanksCountAsNotSet) {
    Ids("app", " \t ", "  ");
    platform.Frames(1);
    // Even an explicit request makes no banner when the id is only a space and a tab.
    admob->RequestBannerAd(ads::AdPosition::Top);
    EXPECT_FALSE(admob->bannerView);
    EXPECT_FALSE(admob->interstitialAd);
    // Nothing was created in the SDK either, not merely left out of the component's fields.
    EXPECT_EQ(ads::Sdk().liveAdCount(), 0);
    EXPECT_FALSE(log.Contains("App ID is undefined"));
}

TEST_F(AdMobFixture, ASecondBannerRequestDestroysTheFirstAndTheLoadedBannerShowsItself) {
    Ids("app", "banner-unit", "");
    platform.Frames(1);
    admob->RequestBannerAd(ads::AdPosition::Top);
    admob->bannerView->Hide();  // still shown once loaded: the loaded handler shows it
    platform.Seconds(0.2f);
    // Hide came while the banner was still loading, so the handler that ran afterwards had the
    // last word.
    EXPECT_EQ(ads::Sdk().VisibleBanners().size(), 1u);
    admob->RequestBannerAd(ads::AdPosition::Bottom);
    platform.Seconds(0.2f);
    auto visible = ads::Sdk().VisibleBanners();
    ASSERT_EQ(visible.size(), 1u);
    // The position tells the two requests apart: the one left is the second.
    EXPECT_EQ(visible[0]->position, ads::AdPosition::Bottom);
    // The log is not cleared in between, so this counts one load for each request.
    EXPECT_EQ(log.Count("HandleBannerLoaded event received"), 2);

    admob->DestroyBannerAd();
    EXPECT_TRUE(admob->bannerView);  // the reference stays; a later request replaces it
    EXPECT_TRUE(ads::Sdk().VisibleBanners().empty());
}

TEST_F(AdMobFixture, ClosingTheFullScreenAdLogsAndRequestsExactlyOneNewAd) {
    Ids("app", "", "full-unit");
    platform.Frames(1);
    platform.Seconds(0.2f);
    admob->ShowInterstitialAd();
    // No frame is run after the show call: the opened event arrives at once.
    EXPECT_EQ(log.Count("HandleInterstitialOpened event received"), 1);
    // Kept only to compare addresses; closing replaces the ad, so this pointer must not be
    // followed afterwards.
    const ads::InterstitialAd* first = admob->interstitialAd.get();
    ads::Sdk().CloseShownAd();
    EXPECT_EQ(log.Count("HandleInterstitialClosed event received"), 1);
    EXPECT_NE(admob->interstitialAd.get(), first);
    platform.Frames(1);
    // One live ad means that the closed one is gone and that only one replacement was requested.
    EXPECT_EQ(ads::Sdk().liveAdCount(), 1);
    platform.Seconds(0.2f);
    // The first preload and the replacement.
    EXPECT_EQ(log.Count("HandleInterstitialLoaded event received"), 2);
}

TEST_F(AdMobFixture, ShowingAFullScreenAdThatHasNotLoadedDoesNothing) {
    Ids("app", "", "full-unit");
    platform.Frames(1);
    // Only one frame has passed, less than the load delay, so the ad exists but is not ready.
    admob->ShowInterstitialAd();
    EXPECT_EQ(ads::Sdk().ShownInterstitial(), nullptr);
    EXPECT_FALSE(log.Contains("HandleInterstitialOpened event received"));
}

TEST_F(AdMobFixture, HandlersThatNothingConnectsStillLogTheirLines) {
    // Pairs a handler without arguments with the exact line it must log, so a new handler of this
    // kind needs only one more row.
    struct Case {
        void (AdMob2::*handler)();
        const char* line;
    };
    const std::vector<Case> cases = {Case{&AdMob2::HandleBannerOpened, "HandleBannerOpened event received"},
                   Case{&AdMob2::HandleBannerClosed, "HandleBannerClosed event received"},
                   Case{&AdMob2::HandleBannerLeftApplication, "HandleBannerLeftApplication event received"},
                   Case{&AdMob2::HandleInterstitialLeftApplication, "HandleInterstitialLeftApplication event received"},
                   Case{&AdMob2::HandleRewardBasedVideoLoaded, "HandleRewardBasedVideoLoaded event received"},
                   Case{&AdMob2::HandleRewardBasedVideoOpened, "HandleRewardBasedVideoOpened event received"},
                   Case{&AdMob2::HandleRewardBasedVideoStarted, "HandleRewardBasedVideoStarted event received"},
                   Case{&AdMob2::HandleRewardBasedVideoLeftApplication,
                        "HandleRewardBasedVideoLeftApplication event received"}};
    AdMob2& component = *admob;
    for (const Case& c : cases) {
        // Cleared for each case, because the whole log is compared below: an extra line fails the
        // test as surely as a missing one.
        log.Clear();
        std::invoke(c.handler, component);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line});
    }
    // These four log nothing, unlike their neighbours: the closing of a rewarded video and the
    // three load failures.
    log.Clear();
    admob->HandleRewardBasedVideoClosed();
    admob->HandleBannerFailedToLoad("x");
    admob->HandleInterstitialFailedToLoad("x");
    admob->HandleRewardBasedVideoFailedToLoad("x");
    EXPECT_TRUE(log.lines().empty());
    // A whole amount must print as 10 without decimals, and a fraction as 2.5.
    admob->HandleRewardBasedVideoRewarded({"coins", 10});
    admob->HandleRewardBasedVideoRewarded({"stars", 2.5});
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"HandleRewardBasedVideoRewarded event received for 10 coins",
                                                     "HandleRewardBasedVideoRewarded event received for 2.5 stars"}));
}

// Stands outside the fixture, so there is no AdMob2 here whose lines or ads could blur the checks.
TEST(VideoAd2, ShowVideoAdEndsAfterOneFrameWithoutAnyOtherEffect) {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;
    auto& video = GameObject::Create("AdsManager").AddComponent<VideoAd2>();
    video.ShowVideoAd();
    // The handle is kept so the routine can still be asked about its state after it has ended.
    Coroutine started = video.lastVideoRoutine();
    ASSERT_TRUE(started);
    // Still running straight after the call; it takes the next frame to finish.
    EXPECT_FALSE(started.finished());
    platform.Frames(1);
    EXPECT_TRUE(started.finished());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ads::Sdk().liveAdCount(), 0);
}
