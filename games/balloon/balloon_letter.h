// BalloonLetter: draws a balloon's letter over the one balloon drawing.
#pragma once
#include <set>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Draws the letter of a balloon picture ("Balon_K") over the balloon, so one balloon drawing
// serves every letter. The label fades with the balloon when it pops.
class BalloonLetter : public engine::Behaviour {
public:
    engine::Ref<engine::Image> balloon;
    engine::Ref<engine::Text> label;
    // The letter's colour, and the one it takes on the pictures (by texture) that are too light for it.
    engine::Color ink = engine::Color::white();
    engine::Color inkOnLight{0.2f, 0.15f, 0.18f, 1};
    std::set<std::string> lightTextures;

    // Brings the label in line with the balloon's picture and alpha now.
    void Refresh();

protected:
    void Start() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};
