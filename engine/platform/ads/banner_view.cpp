#include "engine/platform/ads/banner_view.h"

#include "engine/platform/ads/ads_sdk.h"

namespace engine::ads {

BannerView::BannerView(const std::string& adUnitId, AdSize size, AdPosition position)
    : state_(std::make_shared<AdState>()) {
    state_->kind = AdState::Kind::Banner;
    state_->adUnitId = adUnitId;
    state_->size = size;
    state_->position = position;
    Sdk().Track(state_);
}

void BannerView::LoadAd(const AdRequest&) { Sdk().BeginLoad(*state_); }
void BannerView::Show() { Sdk().Show(*state_); }
void BannerView::Hide() { state_->hidden = true; }
void BannerView::Destroy() { Sdk().Destroy(*state_); }
bool BannerView::isDestroyed() const { return state_->phase == AdState::Phase::Destroyed; }
bool BannerView::isVisible() const { return state_->phase == AdState::Phase::Loaded && !state_->hidden; }

}  // namespace engine::ads
