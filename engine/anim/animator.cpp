// Animator: playing states, triggers and bools, transitions, and applying clips.
#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_system.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

namespace {
// A long frame over a short looping clip must not spin through thousands of passes.
constexpr int kMaxLoopsPerStep = 8;
}  // namespace

// Runs a controller's state machine on the object. Bind adopts the controller, fills the
// parameters with their defaults and enters the default state; Enter restarts the clock and poses
// the object at once. On each step Advance moves the time, fires the events passed, samples the
// clip and then tries the transitions. Event handlers and sampled tracks can change state or
// switch the animator off in the middle of this, so entries_ counts state entries to reveal a
// change, and methods hold their own reference to the controller while they use its clips.
bool Animator::Bind() {
    if (!controller) return false;
    // Already bound: parameters and state are left as they are. The result is false for a
    // controller without states.
    if (bound_ == controller) return state_ >= 0;
    bound_ = controller;
    params_.clear();
    // For a name declared twice emplace keeps the first, the one FindParameter returns too.
    for (auto& p : controller->parameters) params_.emplace(p.name, p.defaultValue);
    state_ = -1;
    Enter(controller->defaultStateIndex());
    // Checked after Enter, whose sampling may have switched the animator off and set state_ back
    // to -1.
    return state_ >= 0;
}

bool Animator::runsOnRealTime() const { return useUnscaledTime || (controller && controller->unscaledTime); }

std::string Animator::currentState() const {
    if (!bound_ || state_ < 0) return {};
    return bound_->states[static_cast<std::size_t>(state_)].name;
}

// Not wrapped for loops: 2.5 seconds into a looping 1 second clip gives 2.5. A clip without length
// counts as played out, at 1.
float Animator::normalizedTime() const {
    if (!bound_ || state_ < 0) return 0;
    float len = bound_->states[static_cast<std::size_t>(state_)].clip.duration();
    return len > 0 ? time_ / len : 1.0f;
}

void Animator::Play(const std::string& state) {
    if (!controller) {
        Debug::LogWarning("Animator on '" + gameObject().name + "' has no controller to play '" + state + "'");
        return;
    }
    Bind();
    int i = bound_->FindState(state);
    if (i < 0) {
        Debug::LogWarning("Animator on '" + gameObject().name + "' has no state '" + state + "'");
        return;
    }
    // Naming the state already running restarts it.
    Enter(i);
}

void Animator::WarnUnknown(const std::string& parameter) {
    // warned_ is shared by several kinds of warning; the others prefix their keys with "path:",
    // "event:" or "state:" so that equal names don't silence each other.
    if (warned_.insert(parameter).second)
        Debug::LogWarning("Animator on '" + gameObject().name + "' has no parameter '" + parameter + "'");
}

// A trigger is stored as a bool that stays set until a transition uses it or it is reset.
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

void Animator::SetBool(const std::string& name, bool value) {
    if (!controller) return;
    // Binding has to come first, as a later bind would refill the parameters with defaults and
    // lose this value.
    Bind();
    auto it = params_.find(name);
    if (it == params_.end()) {
        WarnUnknown(name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = params_.find(name);
    // A const getter can't bind, so before binding, or after the controller was swapped, the
    // answer is the new controller's default.
    if (it != params_.end() && bound_ == controller) return it->second;
    if (controller)
        if (auto* p = controller->FindParameter(name)) return p->defaultValue;
    return false;
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
    // Counts re-entry of the same state too, which comparing state_ would miss.
    ++entries_;
    if (state_ >= 0) Sample();
}

void Animator::Sample() {
    // Applying a track may switch this animator off and reset bound_; this copy keeps the state
    // and clip references valid.
    auto keep = bound_;
    const AnimatorState& st = keep->states[static_cast<std::size_t>(state_)];
    const AnimationClip& clip = st.clip;
    float len = clip.duration();
    float t = time_;
    if (clip.loop)
        t = len > 0 ? Mathf::Repeat(t, len) : 0.0f;
    else
        t = std::min(t, len);
    for (const AnimationTrack& track : clip.tracks) {
        GameObject* target = &gameObject();
        if (!track.path.empty()) {
            Transform* found = transform().Find(track.path);
            if (!found) {
                if (warned_.insert("path:" + track.path).second)
                    Debug::LogWarning("Animator on '" + gameObject().name + "' finds no child '" + track.path + "'");
                continue;
            }
            target = &found->gameObject();
        }
        ApplyProperty(*target, track.property, track.Evaluate(t));
    }
}

// Fires events in the span after from up to and including to, so adjoining steps neither miss nor
// repeat one. The first step of a state includes from as well, which makes events at time 0 due.
void Animator::FireEvents(float from, float to, bool inclusiveStart) {
    auto keep = bound_;
    const AnimationClip& clip = keep->states[static_cast<std::size_t>(state_)].clip;
    if (clip.events.empty()) return;
    const unsigned entry = entries_;
    float len = clip.duration();
    auto due = [&](float at) { return (inclusiveStart ? at >= from : at > from) && at <= to; };
    int firstLoop = 0, lastLoop = 0;
    if (clip.loop && len > 0) {
        // Times here run on over the loops. For a 1 second clip going from 0.9 to 1.3, passes 0
        // and 1 are searched, and an event at 0.25 is due in pass 1, at 1.25.
        firstLoop = static_cast<int>(std::floor(from / len));
        lastLoop = std::min(static_cast<int>(std::floor(to / len)), firstLoop + kMaxLoopsPerStep);
    }
    for (int loopIndex = firstLoop; loopIndex <= lastLoop; ++loopIndex) {
        for (const ClipEvent& e : clip.events) {
            if (!due(e.time + static_cast<float>(loopIndex) * len)) continue;
            // A looping clip's event at its very end is the next pass's event at its start.
            if (clip.loop && len > 0 && e.time >= len) continue;
            bool heard = false;
            // Receivers are looked up at each firing, so a behaviour added later is found; the
            // warning for a missing one comes once per method.
            for (Behaviour* b : gameObject().GetComponents<Behaviour>())
                if (b->HasMethod(e.method)) heard = true;
            if (!heard) {
                if (warned_.insert("event:" + e.method).second)
                    Debug::LogWarning("Animation event '" + e.method + "' on '" + gameObject().name + "' has no receiver");
                continue;
            }
            gameObject().SendMessage(e.method, e.arg);
            // The handler may have moved the machine on; this pass is over then.
            if (entries_ != entry || !bound_ || !isActiveAndEnabled()) return;
        }
    }
}

bool Animator::Holds(const std::string& parameter, bool value) const {
    auto it = params_.find(parameter);
    // An unknown parameter fails the condition even when the wanted value is false.
    return it != params_.end() && it->second == value;
}

// Takes at most one transition per step, the first in list order that is ready.
bool Animator::TryTransition() {
    for (const AnimatorTransition& tr : bound_->transitions) {
        bool fromAny = tr.from.empty();
        if (!fromAny && tr.from != currentState()) continue;
        int target = bound_->FindState(tr.to);
        if (target < 0) {
            if (warned_.insert("state:" + tr.to).second)
                Debug::LogWarning("Animator on '" + gameObject().name + "' has a transition to no state '" + tr.to + "'");
            continue;
        }
        // Without this, a bool that stays set would restart its own state at each step.
        if (fromAny && target == state_ && !tr.canTransitionToSelf) continue;
        // As normalizedTime is not wrapped, an exit time of 1.5 on a looping clip waits for one
        // and a half passes.
        if (tr.exitTime && normalizedTime() < *tr.exitTime) continue;
        bool holds = true;
        for (auto& c : tr.conditions) holds = holds && Holds(c.parameter, c.value);
        if (!holds) continue;
        // Triggers are cleared once the whole transition holds, so a failed one leaves them set
        // for others. It happens before Enter, which may let go of bound_.
        for (auto& c : tr.conditions)
            if (auto* p = bound_->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
                params_[c.parameter] = false;
        Enter(target);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    if (!Bind()) return;
    // Handlers and tracks may switch this animator off, which lets go of the controller.
    auto keep = bound_;
    const AnimatorState& st = keep->states[static_cast<std::size_t>(state_)];
    float from = time_;
    // Time doesn't run backwards: a negative speed holds the clip where it is. With dt 0.1, speed
    // 2 and state speed 0.5 it gains 0.1.
    time_ += std::max(0.0f, dt * speed * st.speed);
    const unsigned entry = entries_;
    bool inclusive = fresh_;
    // Cleared before the events fire, so that a handler calling Play can set it again for the new
    // state.
    fresh_ = false;
    FireEvents(from, time_, inclusive);
    if (entries_ != entry || !bound_ || !isActiveAndEnabled()) return;
    Sample();
    if (!bound_ || state_ < 0 || !isActiveAndEnabled()) return;
    // Comes last, so the old state's pose is applied before the next state's first pose goes over
    // it.
    TryTransition();
}

bool Animator::still() const {
    if (!controller) return true;
    if (bound_ != controller) return false;  // binds on its next step
    if (state_ < 0) return true;
    if (fresh_) return false;
    const AnimatorState& st = bound_->states[static_cast<std::size_t>(state_)];
    if (speed * st.speed <= 0) return true;
    const AnimationClip& clip = st.clip;
    // A clip without tracks or events changes nothing while its time runs, so it keeps the
    // animator awake only through an exit time below.
    const bool moves = !clip.tracks.empty() || !clip.events.empty();
    if (moves && (clip.loop || time_ < clip.duration())) return false;
    for (const AnimatorTransition& tr : bound_->transitions)
        if ((tr.from.empty() || tr.from == st.name) && tr.exitTime && normalizedTime() < *tr.exitTime) return false;
    return true;
}

void Animator::OnEnable() {
    service<AnimatorSystem>().Add(*this);
    // Binding now shows the default state's first pose without waiting for a step. A controller
    // set later is bound by Advance.
    if (controller) Bind();
}

void Animator::OnDisable() {
    service<AnimatorSystem>().Remove(*this);
    // Coming back starts from the default state with default parameters.
    bound_.reset();
    state_ = -1;
}

}  // namespace engine
