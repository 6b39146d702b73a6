// BannerView: a banner of one ad unit.
#include "engine/platform/ads/banner_view.h"

namespace engine::ads {

BannerView::BannerView(const std::string& adUnitId, AdSize size, AdPosition position)
    : AdHandle(AdState::Kind::Banner, adUnitId, size, position) {}

void BannerView::Hide() { state_->hidden = true; }
bool BannerView::isVisible() const { return state_->phase == AdState::Phase::Loaded && !state_->hidden; }

}  // namespace engine::ads
