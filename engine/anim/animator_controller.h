// AnimatorController: the states, parameters and transitions an animator runs.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    bool defaultValue = false;
};

// Holds when the parameter has this value; a trigger condition holds while the trigger is set.
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

// A move to another state, taken at once when every condition holds and, with an exit time, once the
// current state has played that fraction of its clip (1 = its end). Triggers it uses are consumed.
struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;  // from any state only

    AnimatorTransition& When(const std::string& parameter, bool value = true) {
        conditions.push_back({parameter, value});
        return *this;
    }
    AnimatorTransition& AfterExitTime(float normalizedTime) {
        exitTime = normalizedTime;
        return *this;
    }
};

// A state machine authored in code. The first state added is where it begins unless
// `defaultState` names another.
struct AnimatorController {
    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;  // tried in order; the first that holds is taken
    std::string defaultState;
    // Runs on real time rather than game time (a fade that must play while the game is paused).
    bool unscaledTime = false;

    // Builders; the returned references are for chaining right away.
    AnimatorState& AddState(const std::string& name, AnimationClip clip = {});
    void AddTrigger(const std::string& name);
    void AddBool(const std::string& name, bool defaultValue = false);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    int FindState(const std::string& name) const;  // -1 when absent
    const AnimatorParameter* FindParameter(const std::string& name) const;
    int defaultStateIndex() const;
};

}  // namespace engine
