// AdsSdk: our small mobile-ads SDK, one per engine; off by default.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/platform/ads/ad_state.h"
#include "engine/render/draw_list.h"

namespace engine::ads {

// Our small mobile-ads SDK, one per engine. It resolves loads after the configured delay (real
// time), draws loaded banners and a shown full-screen ad as placeholders, and closes a full-screen
// ad when its close box is tapped or the back key goes down. The mode and delay come from the
// settings ("ads.mode" = off | demo, "ads.demo_load_delay" seconds) unless set here.
class AdsSdk : public Service {
public:
    AdsSdk();

    AdsMode mode() const { return mode_; }
    void SetMode(AdsMode mode) { mode_ = mode; }
    float loadDelay() const { return loadDelay_; }
    void SetLoadDelay(float seconds) { loadDelay_ = seconds < 0 ? 0 : seconds; }

    void Initialize(std::function<void(InitializationStatus)> onComplete);
    bool initialized() const { return initialized_; }

    // Called by the ad handles.
    void Track(const std::shared_ptr<AdState>& ad);
    void BeginLoad(AdState& ad);
    void Show(AdState& ad);
    void Destroy(AdState& ad);

    // What is on screen now.
    std::vector<std::shared_ptr<const AdState>> VisibleBanners() const;
    std::shared_ptr<const AdState> ShownInterstitial() const;
    int liveAdCount() const;
    // Closes the full-screen ad on screen, as its close box does.
    void CloseShownAd();

    // Advances loads; the engine calls it every frame.
    void Tick();

    // A missing identifier or unit of the ads set-up: a warning while ads are on; with ads off
    // (where none are needed) the first is one info line of the run and the rest say nothing.
    void SetupNote(const std::string& text);

private:
    void HandleInput();
    void Draw(std::vector<DrawCommand>& out) const;

    AdsMode mode_ = AdsMode::Off;
    float loadDelay_ = 0.5f;
    bool initialized_ = false;
    bool notedOff_ = false;
    std::vector<std::function<void(InitializationStatus)>> pendingInit_;
    std::vector<std::shared_ptr<AdState>> ads_;
};

// The SDK of the current engine.
AdsSdk& Sdk();

namespace MobileAds {
// Starts the SDK; the handler runs on the next frame.
void Initialize(std::function<void(InitializationStatus)> onComplete);
}  // namespace MobileAds

}  // namespace engine::ads
