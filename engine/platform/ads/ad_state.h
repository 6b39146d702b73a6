// AdState: the SDK's side of one ad.
#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/platform/ads/ad_types.h"

namespace engine::ads {

// The SDK's side of one ad. Handles share it with the SDK, so an ad that is destroyed from inside
// one of its own events stays valid until the event has returned.
struct AdState {
    enum class Kind { Banner, Interstitial };
    enum class Phase { Created, Loading, Loaded, Failed, Shown, Destroyed };

    Kind kind = Kind::Banner;
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    Phase phase = Phase::Created;
    double readyAt = 0;   // real time at which a pending load resolves
    bool hidden = false;  // banners: Hide() was called
    bool showing = false; // full-screen: on screen now

    Event<> loaded;
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<> closed;
};

}  // namespace engine::ads
