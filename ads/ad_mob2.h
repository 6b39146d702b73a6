// AdMob2, the wrapper of the mobile-ads SDK: one banner and one full-screen ad.
#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/platform/ads/banner_view.h"
#include "engine/platform/ads/interstitial_ad.h"

// Wraps our mobile-ads SDK: one banner and one full-screen ad, with the SDK's events logged.
// The identifiers are settings; blanks count as not set.
class AdMob2 : public engine::Behaviour {
public:
    struct Reward {
        std::string type;
        double amount = 0;
    };

    std::unique_ptr<engine::ads::BannerView> bannerView;
    std::unique_ptr<engine::ads::InterstitialAd> interstitialAd;

    std::string androidAppId;
    std::string IOSAppId;
    std::string androidBannerAdUnitID;
    std::string IOSBannerAdUnitID;
    std::string androidInterstitialAdUnitID;
    std::string IOSInterstitialAdUnitID;

    void RequestInterstitialAd();
    void RequestBannerAd(engine::ads::AdPosition adPostion);
    void ShowBannerAd();
    void ShowInterstitialAd();
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    void RequestRewardBasedVideoAd() {}
    void ShowRewardBasedVideoAd() {}

    void HandleBannerLoaded();
    void HandleBannerFailedToLoad(const std::string&) {}
    void HandleBannerOpened();
    void HandleBannerClosed();
    void HandleBannerLeftApplication();
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string&) {}
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string&) {}
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoClosed() {}
    void HandleRewardBasedVideoRewarded(const Reward& reward);
    void HandleRewardBasedVideoLeftApplication();

protected:
    void Start() override;
};
