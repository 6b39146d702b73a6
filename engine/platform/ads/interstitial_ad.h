#pragma once
#include <memory>
#include <string>

#include "engine/platform/ads/ad_state.h"

namespace engine::ads {

// A full-screen ad of one ad unit: load it, ask whether it is ready, show it once; closing it
// fires OnAdClosed exactly once.
class InterstitialAd {
public:
    explicit InterstitialAd(const std::string& adUnitId);

    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();

    bool isDestroyed() const;
    bool isShowing() const;
    const std::string& adUnitId() const { return state_->adUnitId; }

    Event<>& OnAdLoaded() { return state_->loaded; }
    Event<const std::string&>& OnAdFailedToLoad() { return state_->failedToLoad; }
    Event<>& OnAdOpening() { return state_->opening; }
    Event<>& OnAdClosed() { return state_->closed; }

private:
    std::shared_ptr<AdState> state_;
};

}  // namespace engine::ads
