// AdPackage2: one ad network package of the scheduler's configuration.
#pragma once
#include <optional>
#include <vector>

#include "engine/platform/ads/ad_types.h"

// One ad network package of the scheduler's configuration and the scene events it answers.
struct AdPackage2 {
    enum class Package { ADMOB = 0, CHARTBOOST = 1, VIDEO = 2 };
    static constexpr int kPackageCount = 3;

    struct AdEvent {
        enum class Event { ON_LOAD_LOGO_SCENE = 0, ON_LOAD_MAIN_SCENE = 1, ON_LOAD_LEVEL_SCENE = 2, ON_LEVEL_COMPLETE = 3 };
        enum class Type { BANNER = 0, INTERSTITIAL = 1, RewardBasedVideo = 2 };
        static constexpr int kEventCount = 4;

        Event evt = Event::ON_LOAD_LOGO_SCENE;
        Type type = Type::BANNER;
        engine::ads::AdPosition adPostion = engine::ads::AdPosition::Bottom;
        bool isEnabled = false;
    };

    bool isEnabled = true;
    // Absent only when a configuration leaves it out.
    std::optional<std::vector<AdEvent>> adEvents = std::vector<AdEvent>{};
    Package package = Package::ADMOB;

    // Brings the event list to one entry per event, keeping a list of the right length as it is.
    void BuildAdEvents();
    static bool NeedsToResetAdEventsList(int eventsEnumCount, const std::optional<std::vector<AdEvent>>& adEvents);
    static bool InAdEventsList(const std::optional<std::vector<AdEvent>>& adEvents, AdEvent::Event evt);
};
