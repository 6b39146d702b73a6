// ChangeSprite: shows the flag of the current voice language.
#pragma once
#include "engine/core/component.h"
#include "engine/render/sprite.h"

// Shows the flag of the current voice language on the first picture at or below its object.
class ChangeSprite : public engine::Behaviour {
public:
    ChangeSprite();
    engine::SpritePtr indoSprite;
    engine::SpritePtr engSprite;
    void ubahGambar();

protected:
    void Start() override { ubahGambar(); }
};
