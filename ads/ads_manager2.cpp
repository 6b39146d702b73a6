// AdsManager2: choosing and showing the ad a scene event asks for.
#include "ads/ads_manager2.h"

#include <algorithm>

#include "core/instance_slot.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/settings.h"

AdsManager2* AdsManager2::instance() { return app::InstanceOf<AdsManager2>().get(); }

// A refused claim returns before the lookups, so that object's refs stay as they were.
void AdsManager2::Init() {
    if (!app::ClaimPersistentInstance(*this)) return;
    // Only an empty ref is looked up; one set beforehand is kept.
    if (!admob) admob = GetComponent<AdMob2>();
    if (!chartBoostAd) chartBoostAd = GetComponent<ChartboostAd2>();
    if (!videoAd) videoAd = GetComponent<VideoAd2>();
}

// The packages come first: an absent list counts as length 0 and is rebuilt, so adPackages is
// surely present when the loop dereferences it.
void AdsManager2::Build() {
    BuildAdPackages();
    for (auto& package : *adPackages) package.BuildAdEvents();
}

void AdsManager2::BuildAdPackages() {
    // Same rule as for the event lists: the right length is kept as configured.
    if (!NeedsToResetPackagesList(AdPackage2::kPackageCount, adPackages)) return;
    // A list of another length is dropped with all its settings. Two configured packages, for
    // example, give way to three fresh ones, enabled but with empty event lists; Build then fills
    // those with disabled events, so no ad shows until an event is switched on.
    adPackages = std::vector<AdPackage2>{};
    for (int i = 0; i < AdPackage2::kPackageCount; ++i) {
        auto package = static_cast<AdPackage2::Package>(i);
        if (InAdPackagesList(adPackages, package)) continue;
        AdPackage2 fresh;
        fresh.package = package;
        adPackages->push_back(fresh);
    }
}

bool AdsManager2::NeedsToResetPackagesList(int adPackageEnumCount, const std::optional<std::vector<AdPackage2>>& adPackages) {
    std::size_t size = adPackages ? adPackages->size() : 0;
    return static_cast<std::size_t>(adPackageEnumCount) != size;
}

bool AdsManager2::InAdPackagesList(const std::optional<std::vector<AdPackage2>>& adPackagees, AdPackage2::Package package) {
    if (!adPackagees) return false;
    return std::any_of(adPackagees->begin(), adPackagees->end(),
                       [package](const AdPackage2& p) { return p.package == package; });
}

void AdsManager2::ShowAdvertisment(AdPackage2::AdEvent::Event evt) {
    if (!adPackages) return;
    for (const AdPackage2& package : *adPackages) {
        if (!package.isEnabled) continue;
        if (!package.adEvents) return;
        // The first entry for the event decides: if it is listed twice, disabled and then enabled,
        // this package stays silent.
        auto entry = std::find_if(package.adEvents->begin(), package.adEvents->end(),
                                  [evt](const AdPackage2::AdEvent& e) { return e.evt == evt; });
        if (entry == package.adEvents->end() || !entry->isEnabled) continue;
        switch (package.package) {
        case AdPackage2::Package::ADMOB: AdMobAdvertisment(*entry); break;
        case AdPackage2::Package::CHARTBOOST: ChartBoostAdvertisment(*entry); break;
        case AdPackage2::Package::VIDEO: VideoAdvertisment(); break;
        }
    }
}

void AdsManager2::HideAdvertisment() {
    if (!adPackages) return;
    for (const AdPackage2& package : *adPackages) {
        if (!package.isEnabled || package.package != AdPackage2::Package::ADMOB) continue;
        // One filled unit ID, Android or iOS, is enough. The null test comes first, so the IDs are
        // read only from a component that exists.
        bool noBannerId = !admob || (engine::TrimText(admob->androidBannerAdUnitID).empty() &&
                                     engine::TrimText(admob->IOSBannerAdUnitID).empty());
        if (noBannerId) {
            engine::ads::Sdk().SetupNote("Banner AdUnit is not defined in AdMob component");
            // The check depends only on the one shared admob, so a further ADMOB package would
            // fail it too and the walk can end.
            return;
        }
        admob->DestroyBannerAd();
    }
}

void AdsManager2::VideoAdvertisment() {
    if (videoAd)
        videoAd->ShowVideoAd();
    else
        engine::Debug::LogWarning("AdsManager2 has no VideoAd2 component; the video ad is skipped");
}
