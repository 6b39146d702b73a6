// AdHandle: loading, showing and destroying one ad, and its events.
#include "engine/platform/ads/ad_handle.h"

#include "engine/platform/ads/ads_sdk.h"

namespace engine::ads {

// Creates the shared state of one ad, registers it with the current engine's SDK, and passes load,
// show and destroy on to it; the handle holds nothing else, so several questions are answered
// straight from that state.
AdHandle::AdHandle(AdState::Kind kind, const std::string& adUnitId, AdSize size, AdPosition position)
    : state_(std::make_shared<AdState>()) {
    state_->kind = kind;
    state_->adUnitId = adUnitId;
    state_->size = size;
    state_->position = position;
    Sdk().Track(state_);
}

void AdHandle::LoadAd(const AdRequest&) { Sdk().BeginLoad(*state_); }
void AdHandle::Show() { Sdk().Show(*state_); }
void AdHandle::Destroy() { Sdk().Destroy(*state_); }
bool AdHandle::isDestroyed() const { return state_->phase == AdState::Phase::Destroyed; }

}  // namespace engine::ads
