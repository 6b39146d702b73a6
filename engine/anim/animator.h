#pragma once
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {

struct AnimatorController;  // states, clips, parameters and transitions, authored in code

// Runs an animation state machine on its object and the children its clips name.
class Animator : public Behaviour {
public:
    std::shared_ptr<const AnimatorController> controller;

    void Play(const std::string& state);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
};

}  // namespace engine
