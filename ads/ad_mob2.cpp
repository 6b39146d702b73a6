// AdMob2: the banner and full-screen ad of the mobile-ads SDK, with its events logged.
#include "ads/ad_mob2.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/settings.h"

namespace ads = engine::ads;
using engine::Debug::Log;

namespace {

// Shortest text that reads back as the same number: 10 -> "10", 2.5 -> "2.5". Done with printf
// because not every toolchain we build with has floating-point std::to_chars.
std::string ShortestText(double value) {
    // The longest text "%.17g" gives for a double has 24 characters, as in
    // -2.2250738585072014e-308, so it fits with its closing zero.
    char buffer[32];
    // Whole amounts read as whole numbers, as "%g" would not for 10 at one digit ("1e+01").
    if (std::fabs(value) < 1e15 && std::floor(value) == value) {
        // Below 1e15 a double holds whole numbers exactly and "%.0f" needs at most 15 digits and a
        // sign, so nothing is rounded.
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // Adds a significant digit until the text reads back as the same value; 17 are enough for any
    // finite double. For 2.5, one digit gives "2", which reads back as 2, and two give "2.5",
    // which ends the loop. NaN equals nothing, so it goes through all 17 rounds.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace

// A blank app ID only leaves a note; the full-screen ad is still requested. No banner is requested
// here: that waits for a call to RequestBannerAd.
void AdMob2::Start() {
    if (engine::TrimText(androidAppId).empty()) engine::ads::Sdk().SetupNote("App ID is undefined");
    RequestInterstitialAd();
}

// Runs from Start and again from HandleInterstitialClosed. A blank unit ID returns before the
// current ad is touched, so that ad stays as it is.
void AdMob2::RequestInterstitialAd() {
    std::string id = engine::TrimText(androidInterstitialAdUnitID);
    if (id.empty()) return;
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = std::make_unique<ads::InterstitialAd>(id);
    // The handlers reach the component through a ref: the ad may outlive it.
    engine::Ref<AdMob2> self(this);
    interstitialAd->OnAdLoaded().AddListener([self] { if (self) self->HandleInterstitialLoaded(); });
    interstitialAd->OnAdFailedToLoad().AddListener([self](const std::string& m) { if (self) self->HandleInterstitialFailedToLoad(m); });
    interstitialAd->OnAdOpening().AddListener([self] { if (self) self->HandleInterstitialOpened(); });
    interstitialAd->OnAdClosed().AddListener([self] { if (self) self->HandleInterstitialClosed(); });
    // Loading starts only after the listeners are in place, so an event raised as early as inside
    // LoadAd still reaches them.
    interstitialAd->LoadAd(ads::AdRequest::Builder().Build());
}

// The banner needs no ShowBannerAd after this: HandleBannerLoaded shows it as soon as it has
// loaded.
void AdMob2::RequestBannerAd(ads::AdPosition adPostion) {
    std::string id = engine::TrimText(androidBannerAdUnitID);
    if (id.empty()) return;
    if (bannerView) bannerView->Destroy();
    bannerView = std::make_unique<ads::BannerView>(id, ads::AdSize::Banner(), adPostion);
    engine::Ref<AdMob2> self(this);
    bannerView->OnAdLoaded().AddListener([self] { if (self) self->HandleBannerLoaded(); });
    bannerView->OnAdFailedToLoad().AddListener([self](const std::string& m) { if (self) self->HandleBannerFailedToLoad(m); });
    bannerView->OnAdOpening().AddListener([self] { if (self) self->HandleBannerOpened(); });
    bannerView->OnAdClosed().AddListener([self] { if (self) self->HandleBannerClosed(); });
    bannerView->LoadAd(ads::AdRequest::Builder().Build());
}

void AdMob2::ShowBannerAd() {
    if (bannerView) bannerView->Show();
}

// Does nothing while the ad is missing or still loading, and the call is not remembered:
// HandleInterstitialLoaded only logs, so the caller has to ask again later.
void AdMob2::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

void AdMob2::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void AdMob2::DestroyInterstitialAd() {
    if (interstitialAd) interstitialAd->Destroy();
}

void AdMob2::HandleBannerLoaded() {
    if (bannerView) bannerView->Show();
    Log("HandleBannerLoaded event received");
}
void AdMob2::HandleBannerOpened() { Log("HandleBannerOpened event received"); }
void AdMob2::HandleBannerClosed() { Log("HandleBannerClosed event received"); }
void AdMob2::HandleBannerLeftApplication() { Log("HandleBannerLeftApplication event received"); }
void AdMob2::HandleInterstitialLoaded() { Log("HandleInterstitialLoaded event received"); }
void AdMob2::HandleInterstitialOpened() { Log("HandleInterstitialOpened event received"); }
void AdMob2::HandleInterstitialClosed() {
    Log("HandleInterstitialClosed event received");
    RequestInterstitialAd();
}
void AdMob2::HandleInterstitialLeftApplication() { Log("HandleInterstitialLeftApplication event received"); }
void AdMob2::HandleRewardBasedVideoLoaded() { Log("HandleRewardBasedVideoLoaded event received"); }
void AdMob2::HandleRewardBasedVideoOpened() { Log("HandleRewardBasedVideoOpened event received"); }
void AdMob2::HandleRewardBasedVideoStarted() { Log("HandleRewardBasedVideoStarted event received"); }
void AdMob2::HandleRewardBasedVideoLeftApplication() { Log("HandleRewardBasedVideoLeftApplication event received"); }

// An amount of 10 with the type "coins" ends the line in "10 coins".
void AdMob2::HandleRewardBasedVideoRewarded(const Reward& reward) {
    Log("HandleRewardBasedVideoRewarded event received for " + ShortestText(reward.amount) + " " + reward.type);
}
