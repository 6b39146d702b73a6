// SceneFader: the persistent fader every screen changes scene through.
#pragma once
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

// The persistent fader every screen changes scene through: cover, load, uncover.
class SceneFader : public engine::Behaviour {
public:
    SceneFader();

    static SceneFader* instance();

    engine::Ref<engine::GameObject> fadePanel;
    engine::Ref<engine::Animator> fadeAnim;

    // Starts FadeInOut(level) and returns at once.
    void LoadLevel(const std::string& level);
    engine::Routine FadeInOut(std::string level);

protected:
    void Awake() override;

private:
    void MakeSingleton();
};
