// Animator: runs an animation state machine on its object and the children its clips name.
#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/component.h"

namespace engine {

struct AnimatorController;  // states, clips, parameters and transitions, authored in code

// Runs an animation state machine on its object and the children its clips name. It advances after
// LateUpdate each frame, on game time unless it or its controller asks for real time. Switching it
// off and on again starts the machine afresh.
class Animator : public Behaviour {
public:
    std::shared_ptr<const AnimatorController> controller;
    bool useUnscaledTime = false;
    float speed = 1;

    // Jumps to the state and starts its clip from the beginning.
    void Play(const std::string& state);
    // Names the controller does not have are ignored (with a warning, once per name).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // The current state's name; empty before the machine runs or without states.
    std::string currentState() const;
    bool IsInState(const std::string& name) const { return currentState() == name; }
    // Seconds into the current state, and that as a fraction of its clip.
    float stateTime() const { return time_; }
    float normalizedTime() const;

    // Whether it follows real time: its own flag or its controller's.
    bool runsOnRealTime() const;
    // Advances the machine by dt seconds; the engine's animation step calls it.
    void Advance(float dt);
    // Whether advancing would change nothing: its clip has played out and holds its last pose (or
    // moves nothing), and no transition waits for the clip's time. Only set values move it on then.
    bool still() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Bind();  // false without a usable controller
    void Enter(int state);
    void Sample();
    void FireEvents(float from, float to, bool inclusiveStart);
    bool TryTransition();
    bool Holds(const std::string& parameter, bool value) const;
    void WarnUnknown(const std::string& parameter);

    std::shared_ptr<const AnimatorController> bound_;
    std::unordered_map<std::string, bool> params_;
    std::set<std::string> warned_;
    int state_ = -1;
    float time_ = 0;
    bool fresh_ = false;  // entered and not yet advanced: events at time 0 are still due
    unsigned entries_ = 0;
};

}  // namespace engine
