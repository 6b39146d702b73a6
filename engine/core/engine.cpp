// The Engine's frame loop, scene loading, systems and services; objects are in engine_objects.cpp.
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Runs one world. Frame advances the clocks, then passes control through component hooks,
// registered systems and timed work in a fixed order, and turns to queued destroys and a requested
// scene load only after drawing. The component loops walk one shared list by index and skip its
// null entries, which CompactLists removes at the end of the frame. The constructor stores the
// engine in currentEngine, through which the free functions at the end reach it.
Engine* currentEngine = nullptr;
}  // namespace

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      invokes_(std::make_unique<InvokeQueue>(time_)) {
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // Scenes go first, while the services their components talk to still exist.
    routines_->DestroyAll();
    invokes_->Clear();
    // The loop ends only because DestroyGameObjectNow takes the object out of roots_; back() is
    // read afresh each round, as a teardown may change the list.
    auto teardown = [&](Scene& scene) {
        while (!scene.roots_.empty()) DestroyGameObjectNow(*scene.roots_.back());
    };
    teardown(*activeScene_);
    teardown(*persistentScene_);
    // Code run by the teardown may have started routines since the first pass; they must end
    // before the scenes are freed.
    routines_->DestroyAll();
    activeScene_.reset();
    persistentScene_.reset();
    services_.clear();
    currentEngine = nullptr;
}

Engine& Engine::current() {
    assert(currentEngine && "no engine");
    return *currentEngine;
}

bool Engine::exists() { return currentEngine != nullptr; }

std::unique_ptr<Service>& ServiceSlot(std::type_index kind) { return Engine::current().services_[kind]; }

void Engine::SetScreenSize(int w, int h) {
    if (w == screenWidth_ && h == screenHeight_) return;
    screenWidth_ = std::max(1, w);
    screenHeight_ = std::max(1, h);
    screenResized_.Invoke();
}

void Engine::SetSafeMargins(SafeMargins margins) {
    if (margins == safeMargins_) return;
    safeMargins_ = margins;
    screenResized_.Invoke();
}

// ---- systems ----

namespace {

// Keeps the list sorted by order; equal orders stay in the order they were added.
template <typename List, typename Fn>
std::uint64_t InsertByOrder(List& list, std::uint64_t id, Fn fn, int order) {
    // Finds the first entry with a greater order: adding order 0 to -100, 0, 100 inserts before
    // the 100, behind the older 0.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const auto& s) { return o < s.order; });
    list.insert(at, {id, std::move(fn), order});
    return id;
}

}  // namespace

Engine::SystemId Engine::AddEarlySystem(std::function<void()> fn, int order) {
    return InsertByOrder(earlySystems_, ++lastSystemId_, std::move(fn), order);
}

Engine::SystemId Engine::AddLateSystem(std::function<void()> fn, int order) {
    return InsertByOrder(lateSystems_, ++lastSystemId_, std::move(fn), order);
}

Engine::SystemId Engine::AddDrawSystem(std::function<void()> fn) {
    drawSystems_.push_back({++lastSystemId_, std::move(fn)});
    return lastSystemId_;
}

// Early, late and draw systems take their ids from one counter, so the caller need not say which
// list an id belongs to.
void Engine::RemoveSystem(SystemId id) {
    std::erase_if(earlySystems_, [id](const System& s) { return s.id == id; });
    std::erase_if(lateSystems_, [id](const System& s) { return s.id == id; });
    std::erase_if(drawSystems_, [id](const System& s) { return s.id == id; });
    std::erase_if(dueSources_, [id](const DueSource& s) { return s.id == id; });
}

void Engine::RunSystems(const std::vector<System>& systems) {
    // By index: a system may add or remove systems while it runs.
    for (std::size_t i = 0; i < systems.size(); ++i) systems[i].fn();
}

// ---- the frame ----

void Engine::Frame(float realDeltaTime) {
    input_.BeginFrame();
    AdvanceTime(realDeltaTime);
    RunStarts();
    RunSystems(earlySystems_);  // UI events, overlays
    RunUpdates();
    invokes_->Run();
    routines_->RunFrameWaits();
    RunLateUpdates();
    RunSystems(lateSystems_);  // animators, then layout
    RunSystems(drawSystems_);
    routines_->RunEndOfFrameWaits();
    ProcessDestroys();
    prefs_.SaveIfDirty(time_.realtime);
    // Loading destroys the active scene's objects at once, so it waits until this frame's hooks
    // and systems have returned. A load requested in Update still lets the old scene finish its
    // late updates and drawing.
    if (sceneLoadPending()) LoadPendingScene();
    CompactLists();
}

void Engine::AdvanceTime(float realDeltaTime) {
    realDeltaTime = std::max(0.0f, realDeltaTime);
    TimeState& t = time_;
    ++t.frameCount;
    t.realtime += realDeltaTime;
    // Only realtime takes the full step. After a 0.5 s hitch with the default maximum and a
    // timeScale of 0.5, unscaledDeltaTime is 1/3 and deltaTime 1/6.
    t.unscaledDeltaTime = std::min(realDeltaTime, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;
    // Moves a fifth of the way to the new step: from 0.02, a step of 0.03 gives 0.022. The first
    // frame has nothing to blend with.
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;
}

namespace {
// Whether a component takes part in this frame's Start, Update and LateUpdate.
bool Runs(const Component& c) {
    // A pending destroy on the component or its object silences the hooks at once, although the
    // object itself lives on until destroys are processed.
    return !c.destroyPending() && c.gameObject().activeInHierarchy() && c.isEnabled() &&
           !c.gameObject().destroyPending();
}
}  // namespace

void Engine::RunStarts() {
    // The count is fixed up front, so components added by a Start wait for the next frame. The
    // list must not shrink during the loop, or the index would run past its end.
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->awoken_ || !c->wantsFrames_ || !Runs(*c)) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates() {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // A component enabled after RunStarts has not started yet, so its first Update comes in a
        // later frame, after its Start.
        if (c && c->started_ && Runs(*c)) c->Update();
    }
}

void Engine::RunLateUpdates() {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && Runs(*c)) c->LateUpdate();
    }
}

void Engine::CompactLists() {
    invokes_->Compact();
    routines_->Compact();
    if (componentsHaveGaps_) {
        std::erase(components_, nullptr);
        // Closing gaps shifts the later entries, so each stored index is renewed: in [A, null, B],
        // B moves from 2 to 1.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        componentsHaveGaps_ = false;
    }
}

// ---- scenes ----

bool Engine::CheckRegistered(const std::string& name) const {
    // BuildScene uses the builder without a null check, so a name must pass here before it goes
    // into pendingScene_.
    if (registry_.Has(name)) return true;
    Debug::LogError("Scene '" + name + "' cannot be loaded: no scene of that name is registered in the app");
    return false;
}

void Engine::Boot(const std::string& sceneName) {
    if (!CheckRegistered(sceneName)) return;
    pendingScene_ = sceneName;
    LoadPendingScene();
}

void Engine::RequestSceneLoad(const std::string& name) {
    if (CheckRegistered(name)) pendingScene_ = name;
}

void Engine::LoadPendingScene() {
    // Taken and cleared before any teardown or build code runs, so a scene requested during this
    // load is kept for the end of the next frame instead of being wiped.
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    while (!activeScene_->roots_.empty()) DestroyGameObjectNow(*activeScene_->roots_.back());
    ProcessDestroys();
    BuildScene(name);
    sceneLoaded_.Invoke(*activeScene_);
    // Copies that removed themselves while the scene woke up are gone before its first frame.
    ProcessDestroys();
}

void Engine::BuildScene(const std::string& name) {
    activeScene_ = std::make_unique<Scene>(name);
    const SceneBuilder* builder = registry_.Get(name);
    BeginBuild();
    buildScene_ = activeScene_.get();
    (*builder)(*activeScene_);
    buildScene_ = nullptr;
    // Components wake only now, when the builder has finished, so an Awake can find objects that
    // were built after its own.
    EndBuild();
}

// ---- facades ----

void Destroy(Object& object, float delay) { Engine::current().Destroy(object, delay); }
void DontDestroyOnLoad(GameObject& object) { Engine::current().DontDestroyOnLoad(object); }
const std::vector<Component*>& RegisteredComponents() { return Engine::current().components(); }

namespace SceneManager {
// Only notes the name; GetActiveScene returns the old scene until the frame ends, and a later
// valid request in the same frame replaces this one.
void LoadScene(const std::string& name) { Engine::current().RequestSceneLoad(name); }
Scene& GetActiveScene() { return Engine::current().activeScene(); }
const std::string& activeSceneName() { return Engine::current().activeScene().name(); }
Event<Scene&>& sceneLoaded() { return Engine::current().sceneLoaded(); }
}  // namespace SceneManager

}  // namespace engine
