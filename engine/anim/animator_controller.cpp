// AnimatorController: states, parameters and transitions, looked up by name.
#include "engine/anim/animator_controller.h"

#include "engine/core/debug.h"

namespace engine {

// Holds a state machine as plain lists filled by builder calls and searched by name from the
// front, so the first of several equal names wins. States are referred to by index and transitions
// by name. The references and pointers handed out point into vectors and may dangle once the same
// list grows.
AnimatorState& AnimatorController::AddState(const std::string& name, AnimationClip clip) {
    if (FindState(name) >= 0) Debug::LogWarning("Animator state '" + name + "' added twice; the first one is used");
    if (clip.name.empty()) clip.name = name;
    states.push_back({name, std::move(clip), 1.0f});
    return states.back();
}

void AnimatorController::AddTrigger(const std::string& name) { parameters.push_back({name, AnimatorParameterType::Trigger, false}); }

void AnimatorController::AddBool(const std::string& name, bool defaultValue) {
    parameters.push_back({name, AnimatorParameterType::Bool, defaultValue});
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    transitions.push_back({});
    // The names aren't checked here, so a transition may be added before its states; Animator
    // looks the target up when it tries the transition.
    transitions.back().from = from;
    transitions.back().to = to;
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) { return AddTransition("", to); }

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

// Gives -1 just for a machine without states; a defaultState that matches none falls back to the
// first state.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    int i = FindState(defaultState);
    return i >= 0 ? i : 0;
}

}  // namespace engine
