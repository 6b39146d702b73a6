// ChangeSpeaker: shows the music switch's state.
#pragma once
#include "engine/core/component.h"
#include "engine/render/sprite.h"

// Shows the music switch's state on the first picture at or below its object. Until the first
// call the authored picture stays.
class ChangeSpeaker : public engine::Behaviour {
public:
    ChangeSpeaker();
    engine::SpritePtr onSprite;
    engine::SpritePtr offSprite;
    void ubahGambar();
};
