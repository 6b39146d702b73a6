// LevelController: a numbered list of levels (no scene builds one yet).
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

// A numbered list of levels: 1 to 3 open, the rest locked. Each level opens the scene "Game" + n.
class LevelController : public engine::Behaviour {
public:
    LevelController();

    std::vector<engine::Ref<engine::Button>> levelButtons;
    std::vector<engine::SpritePtr> levelIcons;  // 0 locked, 1 open

    void levelPress(engine::Button* btn);
    void BackPress();

protected:
    void Start() override;
};
