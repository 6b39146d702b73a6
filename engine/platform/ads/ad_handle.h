// AdHandle: what banners and full-screen ads share.
#pragma once
#include <memory>
#include <string>

#include "engine/platform/ads/ad_state.h"

namespace engine::ads {

// What banners and full-screen ads share: one ad of one unit, tracked by the SDK, with its events.
class AdHandle {
public:
    void LoadAd(const AdRequest& request);
    void Show();
    void Destroy();

    bool isDestroyed() const;
    const std::string& adUnitId() const { return state_->adUnitId; }

    Event<>& OnAdLoaded() { return state_->loaded; }
    Event<const std::string&>& OnAdFailedToLoad() { return state_->failedToLoad; }
    Event<>& OnAdOpening() { return state_->opening; }
    Event<>& OnAdClosed() { return state_->closed; }

protected:
    AdHandle(AdState::Kind kind, const std::string& adUnitId, AdSize size = {}, AdPosition position = AdPosition::Bottom);

    std::shared_ptr<AdState> state_;
};

}  // namespace engine::ads
