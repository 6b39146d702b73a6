// The parents' corner of the main menu: its panel, tabs, pages and confirmation box.
#pragma once
#include "engine/core/game_object.h"
#include "menus/menu_controller.h"

namespace parent_corner_scene {

// Builds the corner (hidden) on the dialog layer and hands the menu the ways to open and close it.
void BuildParentCorner(engine::GameObject& dialogs, MenuController& menu);
// The parent button and the active child's animal on the menu, and the box of the four animals.
void BuildMenuButtons(engine::GameObject& menuBox, MenuController& menu);
void BuildProfileBox(engine::GameObject& dialogs, MenuController& menu);

}  // namespace parent_corner_scene
