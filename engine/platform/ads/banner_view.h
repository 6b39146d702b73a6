// BannerView: a banner of one ad unit, with size and position.
#pragma once
#include <string>

#include "engine/platform/ads/ad_handle.h"

namespace engine::ads {

// A banner of one ad unit. Once loaded it shows itself at its position until hidden or destroyed.
class BannerView : public AdHandle {
public:
    BannerView(const std::string& adUnitId, AdSize size, AdPosition position);

    void Hide();
    bool isVisible() const;
    AdPosition position() const { return state_->position; }
    AdSize size() const { return state_->size; }
};

}  // namespace engine::ads
