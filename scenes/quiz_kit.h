// Builders of the screen parts the quiz games share: level dots, the praise box, the blink, the
// end panel with its stars, and round icon buttons.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit.h"

namespace quiz_kit {

// The picture of a box takes presses, so what lies under it gets none.
void TakePresses(engine::GameObject& box);

// A round picture button named after its handler.
engine::Button& IconButton(const std::string& handler, engine::GameObject& parent, const std::string& picture,
                           engine::Vector2 anchor, engine::Vector2 position, float size,
                           std::function<void()> onClick);

// Ten dots in a row centred on `centre` from the anchor: "buletanOff<i>" always shown and over it
// "buletanObject<i>", hidden, which the controller switches on. Returns the switchable ones.
std::vector<engine::Ref<engine::GameObject>> LevelDots(engine::GameObject& parent, engine::Vector2 anchor,
                                                       engine::Vector2 centre);

// "AnimBox", hidden: a panel with three stars that springs up when shown.
engine::GameObject& PraiseBox(engine::GameObject& parent, engine::Vector2 position);

// A full-screen red flash named `name` over the parent; its animator has "Blink" (and "Diam" at rest).
engine::Animator& BlinkFlash(engine::GameObject& parent, const std::string& name);

// "EndBox", hidden: a dimming layer that takes every tap, with a panel of the title, the stars
// ("Bintang", states "Bintang1".."Bintang3" light that many), "EndScore", "EndBest", and the
// buttons "EndBoxContinuePress" and "EndBoxMenuPress".
struct EndPanelParts {
    engine::GameObject& EndBox;
    engine::Text& EndScore;
    engine::Text& EndBest;
    engine::Animator& Bintang;
};
EndPanelParts EndPanel(engine::GameObject& parent, std::function<void()> onContinue, std::function<void()> onMenu);

// Over a game screen, in drawing order: the blink flash "BlinkBox", the praise box at `praiseAt`
// (taking presses while it is up, so nothing under it is answered meanwhile) and the end panel
// with the controller's continue and menu handlers, each set into the controller's fields.
template <typename Controller>
void FeedbackAndEnd(engine::GameObject& canvas, Controller& game, engine::Vector2 praiseAt) {
    engine::Animator& blink = BlinkFlash(canvas, "BlinkBox");
    game.BlinkBox = blink.gameObject();
    game.BlinkAnim = blink;
    game.AnimBox = PraiseBox(canvas, praiseAt);
    TakePresses(*game.AnimBox);
    const EndPanelParts end = EndPanel(canvas, kit::Call(game, &Controller::EndBoxContinuePress),
                                       kit::Call(game, &Controller::EndBoxMenuPress));
    game.EndBox = end.EndBox;
    game.EndScore = end.EndScore;
    game.EndBest = end.EndBest;
    game.Bintang = end.Bintang;
}

}  // namespace quiz_kit
