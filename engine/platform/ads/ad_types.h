// The ads SDK's small types: modes, sizes, positions, requests, statuses.
#pragma once
#include <string>

namespace engine::ads {

// off: every load fails quietly and nothing is shown. demo: loads succeed after a short delay and
// the ads are drawn as placeholders, so the rules around them can be seen and tested.
enum class AdsMode { Off, Demo };

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// Banner size in density-independent pixels; the smart banner spans the screen width and picks
// its height from the screen.
struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;

    static AdSize Banner() { return {320, 50, false}; }
    static AdSize SmartBanner() { return {0, 0, true}; }
    bool operator==(const AdSize&) const = default;
};

// What an ad is loaded with; our SDK takes no options yet.
struct AdRequest {
    class Builder {
    public:
        AdRequest Build() const { return {}; }
    };
};

struct InitializationStatus {
    bool ready = true;
};

}  // namespace engine::ads
