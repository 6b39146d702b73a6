#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/input.h"
#include "engine/core/player_prefs.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;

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

struct RoutineState {
    std::uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    std::string name;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int setFrame = 0;
    std::uint64_t endOfFrameTicket = 0;
    std::uint64_t waitOn = 0;
    bool cancelled = false;
    bool running = false;
};

// Engine-scoped state of a subsystem (UI events, audio mixer, ...), made on first use.
class Service {
public:
    virtual ~Service() = default;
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
    void RemoveSystem(SystemId id);

    template <typename T>
    T& service() {
        auto& slot = services_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<T>();
        return static_cast<T&>(*slot);
    }

    // Scenes.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // The scene that new root objects go to: the one being built, else the active one.
    Scene& targetScene() { return buildScene_ ? *buildScene_ : *activeScene_; }
    void RequestSceneLoad(const std::string& name);
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    Event<Scene&>& sceneLoaded() { return sceneLoaded_; }
    std::vector<Scene*> loadedScenes() { return {activeScene_.get(), persistentScene_.get()}; }

    // Objects.
    void Destroy(Object& object, float delay);
    void DontDestroyOnLoad(GameObject& object);
    const std::vector<Component*>& components() const { return components_; }
    // While a build is open, new components wait to be woken until the outermost build closes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // Routines and invokes (used through Behaviour).
    Coroutine StartRoutine(Behaviour& owner, Routine routine, const std::string& name);
    void StopRoutine(std::uint64_t id);
    void StopRoutines(Behaviour& owner, const std::string* name);
    bool RoutineFinished(std::uint64_t id) const { return liveRoutines_.count(id) == 0; }
    void SetWait(RoutineState& state, WaitKind kind, double amount, std::uint64_t routineId);
    void AddInvoke(Behaviour& owner, const std::string& method, float delay, float rate);
    void CancelInvokes(Behaviour& owner, const std::string* method);
    bool HasInvoke(const Behaviour& owner, const std::string* method) const;

    std::string lastOpenedURL_;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    void RegisterComponent(Component& c);
    void UnregisterComponent(Component& c);
    void Wake(Component& c);
    void SetBehaviourEnabled(Behaviour& b, bool enabled);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);
    void DestroyNow(Object& object);
    void DestroyGameObjectNow(GameObject& go);
    void DestroyComponentNow(Component& c);
    void ProcessDestroys();
    void LoadPendingScene();
    void BuildScene(const std::string& name);
    void RunStarts();
    void RunUpdates(bool late);
    void RunInvokes();
    void RunRoutines(bool endOfFrame);
    void Resume(RoutineState& st);
    void FinishRoutine(RoutineState& st);
    void CompactLists();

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

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<std::uint64_t, RoutineState*> liveRoutines_;
    std::uint64_t lastRoutineId_ = 0;
    std::uint64_t endOfFramePasses_ = 0;

    struct InvokeEntry {
        Behaviour* owner;
        std::shared_ptr<Anchor> anchor;
        std::string method;
        double at;
        double rate;  // < 0: once
        bool cancelled = false;
    };
    std::vector<InvokeEntry> invokes_;

    struct System {
        SystemId id;
        std::function<void()> fn;
        int order = 0;
    };
    std::vector<System> earlySystems_, lateSystems_, drawSystems_;
    SystemId lastSystemId_ = 0;

    InputState input_;
    Preferences prefs_;
    RandomSource random_;
    TimeState time_;
    ApplicationHooks appHooks_;
    int screenWidth_ = 1920;
    int screenHeight_ = 1080;
    Event<> screenResized_;
    bool quitRequested_ = false;

    std::unordered_map<std::type_index, std::unique_ptr<Service>> services_;
};

// Destroys at the end of the frame, or after `delay` seconds of game time.
void Destroy(Object& object, float delay = 0);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (ref) Destroy(*ref.get(), delay);
}
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
