// The Engine: one world of scenes, objects, time, input and preferences, and the frame that runs it.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/destroy.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/service.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class InvokeQueue;
class Object;
class RoutineScheduler;

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float smoothDeltaTime = 0;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
};

// The world: scenes, objects, time, input, preferences and the frame loop.
// Exactly one exists at a time; the static facades (Time, Input, SceneManager, ...) read it.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    SceneRegistry& registry() { return registry_; }

    // Builds the named scene at once (the first scene of a run).
    void Boot(const std::string& sceneName);
    // Runs one frame with the given real time step.
    void Frame(float realDeltaTime);

    // Seconds of real time from now until a frame has work to do: 0 when the next frame must run
    // (a routine waits for it, an animation plays, a scene loads, ...), kNothingDue when nothing
    // will happen until input comes. A platform may sleep that long instead of running still frames.
    static constexpr double kNothingDue = std::numeric_limits<double>::infinity();
    double SecondsUntilDue() const;
    // Time that passed on a still screen without frames: the clocks move, nothing else happens.
    void PassIdleTime(double realSeconds);
    // A part of the engine with work of its own in time (animators, particles, sounds) says when
    // it next needs a frame, in real seconds from now, as SecondsUntilDue counts them.
    std::uint64_t AddDueSource(std::function<double()> fn);

    InputState& input() { return input_; }
    Preferences& prefs() { return prefs_; }
    void SetPreferences(Preferences prefs) { prefs_ = std::move(prefs); }
    RandomSource& random() { return random_; }
    TimeState& time() { return time_; }
    ApplicationHooks& appHooks() { return appHooks_; }

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h);
    Event<>& screenResized() { return screenResized_; }
    // The platform's safe margins; a change counts as a resize.
    const SafeMargins& safeMargins() const { return safeMargins_; }
    void SetSafeMargins(SafeMargins margins);

    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Hooks of the engine's own subsystems: before Update (UI events), after LateUpdate
    // (animation, layout) and for drawing.
    using SystemId = std::uint64_t;
    // Early systems run by ascending order too: an overlay that takes input first (kOverlayOrder)
    // before the UI events (0).
    static constexpr int kOverlayOrder = -100;
    SystemId AddEarlySystem(std::function<void()> fn, int order = 0);
    // Late systems run by ascending order, then in the order they were added: animation (0)
    // before layout (kLayoutOrder), so that a layout sees this frame's animated values.
    static constexpr int kLayoutOrder = 100;
    SystemId AddLateSystem(std::function<void()> fn, int order = 0);
    SystemId AddDrawSystem(std::function<void()> fn);
    // Removes a system or a due source.
    void RemoveSystem(SystemId id);

    template <typename T>
    T& service() {
        return ServiceIn<T>(services_[std::type_index(typeid(T))]);
    }

    // Scenes.
    Scene& activeScene() { return *activeScene_; }
    void RequestSceneLoad(const std::string& name);
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }

    // Objects.
    void Destroy(Object& object, float delay);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<Component*>& components() const { return components_; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend struct EngineInternal;  // routines, invokes and builds, for the engine's own parts
    friend std::unique_ptr<Service>& ServiceSlot(std::type_index kind);

    struct System {
        SystemId id;
        std::function<void()> fn;
        int order = 0;
    };

    // The steps of a frame, in their order.
    void AdvanceTime(float realDeltaTime);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunSystems(const std::vector<System>& systems);
    void ProcessDestroys();
    void LoadPendingScene();
    void CompactLists();

    // Scenes.
    // The scene that new root objects go to: the one being built, else the active one.
    Scene& targetScene() { return buildScene_ ? *buildScene_ : *activeScene_; }
    std::vector<Scene*> loadedScenes() { return {activeScene_.get(), persistentScene_.get()}; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    bool CheckRegistered(const std::string& name) const;
    void BuildScene(const std::string& name);
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Components and their life cycle (engine_objects.cpp).
    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    void Wake(Component& c);
    void SetBehaviourEnabled(Behaviour& b, bool enabled);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);
    // A behaviour's routines and invokes end with it.
    void StopTimedWork(Behaviour& b);
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);

    SceneRegistry registry_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    Scene* buildScene_ = nullptr;
    std::string pendingScene_;
    Event<Scene&> sceneLoaded_;

    std::vector<Component*> components_;
    bool componentsHaveGaps_ = false;
    int buildDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;

    struct PendingDestroy {
        std::shared_ptr<Anchor> anchor;
        double at;
    };
    std::vector<PendingDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<Anchor>> pendingDestroys_;

    std::vector<System> earlySystems_, lateSystems_, drawSystems_;
    struct DueSource {
        SystemId id;
        std::function<double()> fn;
    };
    std::vector<DueSource> dueSources_;
    SystemId lastSystemId_ = 0;

    InputState input_;
    Preferences prefs_;
    RandomSource random_;
    TimeState time_;
    ApplicationHooks appHooks_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    SafeMargins safeMargins_;
    Event<> screenResized_;
    bool quitRequested_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;

    // Made in the constructor, after the time they read.
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeQueue> invokes_;
};

}  // namespace engine
