#pragma once
#include <memory>
#include <string>

#include "engine/platform/ads/ad_state.h"

namespace engine::ads {

// A banner of one ad unit. Once loaded it shows itself at its position until hidden or destroyed.
class BannerView {
public:
    BannerView(const std::string& adUnitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    bool isDestroyed() const;
    bool isVisible() const;
    const std::string& adUnitId() const { return state_->adUnitId; }
    AdPosition position() const { return state_->position; }
    AdSize size() const { return state_->size; }

    Event<>& OnAdLoaded() { return state_->loaded; }
    Event<const std::string&>& OnAdFailedToLoad() { return state_->failedToLoad; }
    Event<>& OnAdOpening() { return state_->opening; }
    Event<>& OnAdClosed() { return state_->closed; }

private:
    std::shared_ptr<AdState> state_;
};

}  // namespace engine::ads
