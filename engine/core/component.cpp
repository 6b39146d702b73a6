// Component and Behaviour: routines, invokes and named methods of a behaviour.
#include "engine/core/component.h"

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

// Gives components shortcuts to their game object, and behaviours timed work and methods callable
// by name. The shortcuts dereference gameObject_, so they need an attached object. Routines and
// invokes are held by the current engine, with the behaviour passed as their owner, while methods_
// maps each name to up to three callable forms.
Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(const std::string& t) const { return gameObject_->tag == t; }

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

void Behaviour::set_enabled(bool value) {
    // Setting the same value again ends here, so the engine is told only of real changes.
    if (enabled_ == value) return;
    // The flag changes before the engine is told, so code run by that call already sees the new
    // state.
    enabled_ = value;
    Engine::current().SetBehaviourEnabled(*this, value);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
    return EngineInternal::Routines(Engine::current()).Start(*this, std::move(routine), "");
}

Coroutine Behaviour::StartCoroutine(const std::string& name) {
    auto it = methods_.find(name);
    // A name exposed only as a plain method fails here too, since it has no routine to start.
    if (it == methods_.end() || !it->second.routine) {
        Debug::LogError("Coroutine '" + name + "' couldn't be started on '" + gameObject().name + "': no such routine");
        return {};
    }
    // Calling the factory makes a fresh routine for each start. The name goes along with it, while
    // the overload taking a Routine passes an empty one.
    return EngineInternal::Routines(Engine::current()).Start(*this, it->second.routine(), name);
}

void Behaviour::StopCoroutine(Coroutine routine) {
    if (routine) EngineInternal::Routines(Engine::current()).Stop(routine.id());
}

// Passing the name's address limits the stop to that name; the null in StopAllCoroutines sets no
// such limit. CancelInvoke and IsInvoking follow the same pattern.
void Behaviour::StopCoroutine(const std::string& name) { EngineInternal::Routines(Engine::current()).StopAll(*this, &name); }
void Behaviour::StopAllCoroutines() { EngineInternal::Routines(Engine::current()).StopAll(*this, nullptr); }

// The rate of -1 marks a single call, where InvokeRepeating passes its interval.
void Behaviour::Invoke(const std::string& method, float delay) { EngineInternal::Invokes(Engine::current()).Add(*this, method, delay, -1); }
void Behaviour::InvokeRepeating(const std::string& method, float firstDelay, float rate) {
    EngineInternal::Invokes(Engine::current()).Add(*this, method, firstDelay, rate);
}
void Behaviour::CancelInvoke() { EngineInternal::Invokes(Engine::current()).Cancel(*this, nullptr); }
void Behaviour::CancelInvoke(const std::string& method) { EngineInternal::Invokes(Engine::current()).Cancel(*this, &method); }
bool Behaviour::IsInvoking() const { return EngineInternal::Invokes(Engine::current()).Has(*this, nullptr); }
bool Behaviour::IsInvoking(const std::string& method) const { return EngineInternal::Invokes(Engine::current()).Has(*this, &method); }

void Behaviour::SendMessage(const std::string& method, const std::any& arg) const { gameObject().SendMessage(method, arg); }

bool Behaviour::HasMethod(const std::string& method) const { return methods_.count(method) > 0; }

bool Behaviour::CallMethod(const std::string& method, const std::any& arg) {
    auto it = methods_.find(method);
    if (it == methods_.end()) return false;
    Named& m = it->second;
    // Only one form runs: the one taking an argument wins, then the plain one, then the routine.
    // The last two ignore arg.
    if (m.callWithArg)
        m.callWithArg(arg);
    else if (m.call)
        m.call();
    else if (m.routine)
        StartCoroutine(method);
    return true;
}

// Indexing creates the entry or reuses it, so one name can gather several forms; exposing the same
// form again replaces it.
void Behaviour::Expose(const std::string& name, std::function<void()> fn) { methods_[name].call = std::move(fn); }
void Behaviour::ExposeWithArg(const std::string& name, std::function<void(const std::any&)> fn) {
    methods_[name].callWithArg = std::move(fn);
}
void Behaviour::ExposeRoutine(const std::string& name, std::function<Routine()> fn) {
    methods_[name].routine = std::move(fn);
}

}  // namespace engine
