// Root's ad hooks: the banner, the full-screen ad and its counter of game starts.
#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/platform/ads/banner_view.h"
#include "engine/platform/ads/interstitial_ad.h"
#include "engine/platform/settings.h"

namespace ads = engine::ads;

// Replaces the banner rather than reusing it: the old view is destroyed first, then a new one is
// built and loaded. It also renews the full-screen ad, so one that was loaded but not yet shown is
// dropped and requested again.
void Root::RequestBannerAd() {
    ads::AdRequest request = ads::AdRequest::Builder().Build();
    if (bannerAd) bannerAd->Destroy();
    bannerAd = std::make_unique<ads::BannerView>(engine::TrimText(bannerAdUnitId), ads::AdSize::SmartBanner(),
                                                 ads::AdPosition::Bottom);
    bannerAd->LoadAd(request);
    RequestInterstitialAds();
}

void Root::showBannerAd() { RequestBannerAd(); }

void Root::hideBannerAd() {
    if (!bannerAd) return;
    bannerAd->Destroy();
    bannerAd.reset();
}

void Root::RequestInterstitialAds() {
    if (interstitial) interstitial->Destroy();
    interstitial = std::make_unique<ads::InterstitialAd>(engine::TrimText(interstitialAdUnitId));
    ads::AdRequest request = ads::AdRequest::Builder().Build();
    // The listener tests this Ref before calling back, so a close event that finds no live Root
    // does nothing.
    engine::Ref<Root> self(this);
    interstitial->OnAdClosed().AddListener([self] {
        if (self) self->Interstitial_OnAdClosed();
    });
    interstitial->LoadAd(request);
    engine::Debug::Log("AD LOADED XXX");
}

void Root::showInterstitialAd() {
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        engine::Debug::Log("SHOW AD XXX");
    }
}

void Root::InterAdsCounterIncrease() { ++counterInter; }

// Counts 1 and 2 show nothing; from 3 on, each call tries. The count is cleared when the ad
// closes, not here, so an ad that was not loaded is tried again at the next call.
void Root::InterAdsCounterShow() {
    if (counterInter > 2) showInterstitialAd();
}

void Root::Interstitial_OnAdClosed() {
    RequestInterstitialAds();
    if (counterInter > 2) counterInter = 0;
}
