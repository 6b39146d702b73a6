// SceneStartup2: the scene start's ad event by scene name.
#include "navigation/scene_startup2.h"

#include <optional>

#include "ads/ads_manager2.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/scene.h"

// Chooses an ad event from the active scene's name and hands it to the ad scheduler, then asks for
// the ads to be hidden when this object is destroyed. The logo and main names must match exactly,
// while a level name need only contain the prefix somewhere. Any other scene sends nothing.
void SceneStartup2::ShowAd() {
    using Event = AdPackage2::AdEvent::Event;
    const std::string& name = engine::SceneManager::activeSceneName();
    std::optional<Event> evt;
    if (name == scenes::kLogo)
        evt = Event::ON_LOAD_LOGO_SCENE;
    else if (name == scenes::kMain)
        evt = Event::ON_LOAD_MAIN_SCENE;
    else if (name.find(scenes::kLevelPrefix) != std::string::npos)
        evt = Event::ON_LOAD_LEVEL_SCENE;
    if (!evt) return;
    if (auto* scheduler = AdsManager2::instance())
        scheduler->ShowAdvertisment(*evt);
    else
        engine::Debug::LogWarning("Scene '" + name + "' started without an AdsManager2; no ad event sent");
}

void SceneStartup2::OnDestroy() {
    if (auto* scheduler = AdsManager2::instance()) scheduler->HideAdvertisment();
}
