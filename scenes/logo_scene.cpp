// The splash: the logo on a calm background while the app starts, then the main menu.
#include <memory>

#include "ads/ads_manager2.h"
#include "core/app_settings.h"
#include "core/scene_names.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "navigation/logo.h"
#include "navigation/scene_startup2.h"
#include "scenes/all_scenes.h"
#include "scenes/kit.h"
#include "scenes/root_template.h"

using namespace engine;

namespace {

// Long enough to see the logo, short enough for a child waiting to play.
constexpr float kSplashSeconds = 3;
constexpr Vector2 kLogoSize{1000, 360};

// The logo grows in with a small bounce.
std::shared_ptr<const AnimatorController> LogoController() {
    auto c = std::make_shared<AnimatorController>();
    AnimationClip pop;
    pop.name = "Pop";
    pop.Scale("", {{0, {0.6f, 0.6f, 1}}, {0.45f, {1.08f, 1.08f, 1}}, {0.7f, {1, 1, 1}}});
    c->AddState("Pop", pop);
    return c;
}

// The logo in the middle: it grows in, waits, then the splash moves on to the main menu.
void BuildLogo(GameObject& canvas) {
    auto& logo = kit::Ui("Logo", canvas, kit::kCentre, {}, kLogoSize);
    kit::Picture(logo, "ui/logo.svg");
    logo.AddComponent<Animator>().controller = LogoController();
    auto& splash = logo.AddComponent<Logo>();
    splash.sleepTime = kSplashSeconds;
    splash.nextSceneName = scenes::kMenu;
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
    auto& canvas = kit::CameraAndCanvas("ui/bg_menu.svg", kit::kCream);
    BuildLogo(canvas);
    BuildAdsManager();
    GameObject::Create("SceneStartup").AddComponent<SceneStartup2>();
}
