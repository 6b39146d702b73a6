// AdsManager2, the event-driven ad scheduler.
#pragma once
#include <optional>
#include <vector>

#include "ads/ad_mob2.h"
#include "ads/ad_package2.h"
#include "ads/chartboost_ad2.h"
#include "ads/video_ad2.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

// The event-driven ad scheduler: its configuration says which scene events may show which ad on
// which network; SceneStartup2 reports the events.
class AdsManager2 : public engine::Behaviour {
public:
    static AdsManager2* instance();

    engine::Ref<AdMob2> admob;
    engine::Ref<ChartboostAd2> chartBoostAd;
    engine::Ref<VideoAd2> videoAd;
    std::optional<std::vector<AdPackage2>> adPackages = std::vector<AdPackage2>{};

    void Init();
    // Brings the configuration into its complete shape; an authoring step, never run while playing.
    void Build();
    void BuildAdPackages();
    static bool NeedsToResetPackagesList(int adPackageEnumCount, const std::optional<std::vector<AdPackage2>>& adPackages);
    static bool InAdPackagesList(const std::optional<std::vector<AdPackage2>>& adPackagees, AdPackage2::Package package);

    void ShowAdvertisment(AdPackage2::AdEvent::Event evt);
    void HideAdvertisment();
    void AdMobAdvertisment(const AdPackage2::AdEvent&) {}
    void ChartBoostAdvertisment(const AdPackage2::AdEvent&) {}
    void VideoAdvertisment();

protected:
    void Awake() override { Init(); }
};
