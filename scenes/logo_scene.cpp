// The splash: the logo on a calm background while the app starts, then the main menu.
#include <memory>

#include "ads/ads_manager2.h"
#include "core/app_settings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "navigation/logo.h"
#include "navigation/scene_startup2.h"
#include "scenes/all_scenes.h"
#include "scenes/root_template.h"
#include "scenes/scene_names.h"

using namespace engine;

namespace {

// Long enough to see the logo, short enough for a child waiting to play.
constexpr float kSplashSeconds = 3;

// The logo grows in with a small bounce.
std::shared_ptr<const AnimatorController> LogoController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip pop;
    pop.name = "Pop";
    pop.Scale("", {{0, {0.6f, 0.6f, 1}}, {0.45f, {1.08f, 1.08f, 1}}, {0.7f, {1, 1, 1}}});
    c->AddState("Pop", pop);
    return c;
}

// The ad scheduler and its network components, configured from the settings. With the shipped
// settings no entry is enabled and no identifier is set, so nothing is ever shown.
void BuildAdsManager() {
    auto& go = GameObject::Create("AdsManager");
    auto& admob = go.AddComponent<AdMob2>();
    admob.androidAppId = app::Setting("admob.android_app_id");
    admob.IOSAppId = app::Setting("admob.ios_app_id");
    admob.androidBannerAdUnitID = app::Setting("admob.android_banner_unit_id");
    admob.IOSBannerAdUnitID = app::Setting("admob.ios_banner_unit_id");
    admob.androidInterstitialAdUnitID = app::Setting("admob.android_interstitial_unit_id");
    admob.IOSInterstitialAdUnitID = app::Setting("admob.ios_interstitial_unit_id");
    auto& video = go.AddComponent<VideoAd2>();
    video.androidGameID = app::Setting("video.android_game_id");
    video.iosGameID = app::Setting("video.ios_game_id");
    video.testMode = app::Setting("video.test_mode") == "true";
    go.AddComponent<ChartboostAd2>();
    go.AddComponent<AdsManager2>().Build();
}

}  // namespace

void BuildLogoScene(Scene&) {
    // First, so the application object wakes before any canvas of the run.
    AddPersistentObjects();

    auto& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().localPosition = {0, 0, -10};
    cameraObject.AddComponent<Camera>().backgroundColor = Color::FromBytes(255, 248, 225);

    auto& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>();

    auto& background = GameObject::Create("Background", &canvasObject.transform());
    background.AddComponent<RectTransform>().Stretch();
    background.AddComponent<Image>().sprite = LoadSprite("ui/bg_menu.svg");

    auto& logo = GameObject::Create("Logo", &canvasObject.transform());
    auto& rect = logo.AddComponent<RectTransform>();
    rect.sizeDelta = {1000, 360};
    auto& image = logo.AddComponent<Image>();
    image.sprite = LoadSprite("ui/logo.svg");
    image.preserveAspect = true;
    image.raycastTarget = false;
    logo.AddComponent<Animator>().controller = LogoController();
    auto& splash = logo.AddComponent<Logo>();
    splash.sleepTime = kSplashSeconds;
    splash.nextSceneName = scenes::kMenu;

    BuildAdsManager();
    GameObject::Create("SceneStartup").AddComponent<SceneStartup2>();
}
