// LevelController: open and locked levels and the level buttons.
#include "menus/level_controller.h"

#include <charconv>
#include <string>

#include "core/root.h"
#include "core/scene_names.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/screen_actions.h"

namespace {
// Numbers the level buttons, locks those above 3 and opens the scene of the one pressed. The
// button's label carries the level between the two halves: Start writes the number there, and
// levelPress reads it back to set Root's tingkat and build the scene name. A button without a
// label therefore cannot open a level.
engine::Text* LabelOf(engine::Button& btn) {
    for (auto& child : btn.gameObject().children())
        if (auto* t = child->GetComponentInChildren<engine::Text>(true)) return t;
    return nullptr;
}
}  // namespace

LevelController::LevelController() { Expose("BackPress", [this] { BackPress(); }); }

void LevelController::Start() {
    if (levelIcons.size() < 2) {
        engine::Debug::LogWarning("LevelController: levelIcons needs a locked and an open picture");
    }
    const engine::SpritePtr locked = levelIcons.size() > 0 ? levelIcons[0] : nullptr;
    const engine::SpritePtr open = levelIcons.size() > 1 ? levelIcons[1] : nullptr;
    for (std::size_t j = 0; j < levelButtons.size(); ++j) {
        engine::Button* btn = levelButtons[j].get();
        if (!btn) continue;
        const int n = static_cast<int>(j) + 1;
        auto* image = btn->GetComponent<engine::Image>();
        auto* label = LabelOf(*btn);
        if (image) image->sprite = open;
        if (label) label->text = std::to_string(n);
        // Index 2 is level 3 and stays open; index 3 is level 4 and locks. Its number is made
        // transparent, not erased, so the label keeps its text.
        if (n > 3) {
            btn->interactable = false;
            if (image) image->sprite = locked;
            if (label) label->color = engine::Color(0, 0, 0, 0);
        }
    }
}

void LevelController::levelPress(engine::Button* btn) {
    Root* root = menus::RootOrWarn("LevelController");
    if (!root || !btn) return;
    root->playSfx("button");
    root->ChangeMusic(Root::kGameMusic);
    auto* label = LabelOf(*btn);
    const std::string text = label ? label->text : "";
    int level = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole label has to be a number that fits an int: "12" passes, while "3a" stops at the
    // "a" and is refused, as is an empty label.
    if (text.empty() || err != std::errc() || end != text.data() + text.size()) {
        engine::Debug::LogWarning("LevelController: level button label '" + text + "' is not a number");
        return;
    }
    // Stored before the scene change so that the level screen can read it when it starts.
    root->tingkat = level;
    menus::ChangeScene(scenes::kGamePrefix + text);
}

void LevelController::BackPress() {
    Root* root = menus::RootOrWarn("LevelController");
    if (!root) return;
    root->playSfx("button");
    menus::ChangeScene(scenes::kMenu);
}
