// The animations of a letter template: the hint hand that shows each stroke, the completion bounce,
// and the lit and dimmed states of the stroke markers.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/math.h"

namespace app {

struct HintStroke {
    std::string parameter;                // the stroke's hint parameter ("A-1-2")
    std::vector<engine::Vector2> points;  // its centre line, start to end, in the hand's parent's units
    bool dot = false;
};

// The letter's state machine. Firing a stroke's hint parameter (a trigger and a bool in one) plays
// the hand along that stroke, over and over until the bool is set false; "Completed" bounces the
// letter. The letter parameter (named like the letter object) is on while hints may show.
std::shared_ptr<engine::AnimatorController> LetterAnimator(const std::string& letterName,
                                                           const std::vector<HintStroke>& strokes,
                                                           const std::string& handPath);

// A stroke marker: "Select" on makes it pulse (and brings its "Label" child, if any, to full
// strength), off leaves it still and faint, or out of sight when `hiddenWhenOff`.
std::shared_ptr<engine::AnimatorController> MarkerAnimator(bool hasLabel, bool hiddenWhenOff = false);

}  // namespace app
