// InterstitialAd: a full-screen ad of one ad unit.
#include "engine/platform/ads/interstitial_ad.h"

namespace engine::ads {

InterstitialAd::InterstitialAd(const std::string& adUnitId) : AdHandle(AdState::Kind::Interstitial, adUnitId) {}

bool InterstitialAd::IsLoaded() const { return state_->phase == AdState::Phase::Loaded; }
bool InterstitialAd::isShowing() const { return state_->showing; }

}  // namespace engine::ads
