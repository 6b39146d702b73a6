// A particle burst behind a star.
#include "tracing/stars_effect.h"

// Places the burst at the star's x and y but at its own depth, then parents it with its world
// position kept and turns it half round. Without a template nothing happens.
StarsEffect::StarsEffect() { Expose("CreateStarsEffect", [this] { CreateStarsEffect(); }); }

void StarsEffect::CreateStarsEffect() {
    if (!starsEffectTemplate) return;
    engine::Vector3 at = transform().position();
    tempPosition = {at.x, at.y, starEffectZPosition};
    engine::GameObject& burst = engine::Instantiate(starsEffectTemplate, tempPosition, engine::Vector3::zero());
    if (starsEffectParent) burst.transform().SetParent(&starsEffectParent->transform(), true);
    burst.transform().SetEulerAngles({0, 180, 0});
}
