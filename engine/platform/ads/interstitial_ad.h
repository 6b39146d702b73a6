// InterstitialAd: a full-screen ad of one ad unit and its closed event.
#pragma once
#include <string>

#include "engine/platform/ads/ad_handle.h"

namespace engine::ads {

// A full-screen ad of one ad unit: load it, ask whether it is ready, show it once; closing it
// fires OnAdClosed exactly once.
class InterstitialAd : public AdHandle {
public:
    explicit InterstitialAd(const std::string& adUnitId);

    bool IsLoaded() const;
    bool isShowing() const;
};

}  // namespace engine::ads
