// Component and Behaviour: what attaches to a game object and gets the frame's calls.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Coroutine;
class GameObject;
class Routine;
class Transform;
class UiBehaviour;

// Something attached to a game object. The life-cycle hooks are called by the engine.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Behaviours report their flag; other components are always enabled.
    virtual bool isEnabled() const { return true; }
    // A canvas walk asks this of every component of every object, twice a frame: cheaper than a cast.
    virtual UiBehaviour* AsUiBehaviour() { return nullptr; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool wantsFrames_ = false;  // gets Start and Update calls
    std::size_t registryIndex_ = 0;
};

// A component that can be switched on and off, with timed sequences and methods callable by name.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    bool isEnabled() const override { return enabled_; }
    bool isActiveAndEnabled() const;

    // Runs the routine's first step now; later steps after its waits.
    Coroutine StartCoroutine(Routine routine);
    // Starts a routine registered with ExposeRoutine; an unknown name logs an error.
    Coroutine StartCoroutine(const std::string& name);
    void StopCoroutine(Coroutine routine);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float firstDelay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;

    // Calls the named method on every behaviour of this object that has one; silent when none has.
    void SendMessage(const std::string& method, const std::any& arg = {}) const;

    // Whether this behaviour has a method of that name (of any form).
    bool HasMethod(const std::string& method) const;
    // Calls a named method; false when it has none of that name.
    bool CallMethod(const std::string& method, const std::any& arg = {});

protected:
    // The per-class table of named methods, filled in the constructor.
    void Expose(const std::string& name, std::function<void()> fn);
    void ExposeWithArg(const std::string& name, std::function<void(const std::any&)> fn);
    void ExposeRoutine(const std::string& name, std::function<Routine()> fn);

private:
    struct Named {
        std::function<void()> call;
        std::function<void(const std::any&)> callWithArg;
        std::function<Routine()> routine;
    };
    std::unordered_map<std::string, Named> methods_;
    bool enabled_ = true;
};

}  // namespace engine
