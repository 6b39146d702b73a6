// CreditsController: quiet start, back button and back key.
#include "menus/credits_controller.h"

#include "core/root.h"
#include "core/scene_names.h"
#include "menus/screen_actions.h"

// Stops running effects on arrival, then offers two ways to the menu: the back key, polled each
// frame through Root, and the button, which clicks before changing scene.
void CreditsController::Start() {
    if (Root* root = menus::RootOrWarn("CreditsController")) root->stopSfx();
}

void CreditsController::Update() {
    if (Root* root = Root::instance()) root->AndroidBackPress(Root::kBackToMenu);
}

void CreditsController::BackPress() {
    Root* root = menus::RootOrWarn("CreditsController");
    if (!root) return;
    root->playSfx("button");
    menus::ChangeScene(scenes::kMenu);
}
