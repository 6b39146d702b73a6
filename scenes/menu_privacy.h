// The main menu's privacy parts: the button, the app's own policy page and the parental gate.
#pragma once
#include "engine/core/game_object.h"
#include "menus/menu_controller.h"

namespace menu_privacy {

// The button that opens the policy, on the main box.
void BuildPrivacyButton(engine::GameObject& menuBox, MenuController& menu);
// The policy page and the gate before its web page, over everything else; sets the menu's fields.
void BuildPrivacyPage(engine::GameObject& dialogs, MenuController& menu);

}  // namespace menu_privacy
