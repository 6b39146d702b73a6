// The splash: the logo on a calm background while the app starts.
#include "engine/core/game_object.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/all_scenes.h"

using namespace engine;

void BuildLogoScene(Scene&) {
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
}
