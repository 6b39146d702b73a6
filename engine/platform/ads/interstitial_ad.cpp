#include "engine/platform/ads/interstitial_ad.h"

#include "engine/platform/ads/ads_sdk.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(const std::string& adUnitId) : state_(std::make_shared<AdState>()) {
    state_->kind = AdState::Kind::Interstitial;
    state_->adUnitId = adUnitId;
    Sdk().Track(state_);
}

void InterstitialAd::LoadAd(const AdRequest&) { Sdk().BeginLoad(*state_); }
bool InterstitialAd::IsLoaded() const { return state_->phase == AdState::Phase::Loaded; }
void InterstitialAd::Show() { Sdk().Show(*state_); }
void InterstitialAd::Destroy() { Sdk().Destroy(*state_); }
bool InterstitialAd::isDestroyed() const { return state_->phase == AdState::Phase::Destroyed; }
bool InterstitialAd::isShowing() const { return state_->showing; }

}  // namespace engine::ads
