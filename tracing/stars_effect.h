// A particle burst behind a star.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

// Puts a particle burst behind a star; the star's animation calls CreateStarsEffect by name.
class StarsEffect : public engine::Behaviour {
public:
    StarsEffect();

    engine::Vector3 tempPosition;
    engine::Template starsEffectTemplate;
    float starEffectZPosition = -5;
    engine::Ref<engine::GameObject> starsEffectParent;

    void CreateStarsEffect();
};
