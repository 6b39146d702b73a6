#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("")), persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(!currentEngine && "one engine at a time");
    currentEngine = this;
}

Engine::~Engine() {
    // Scenes go first, while the services their components talk to still exist.
    for (auto& st : routines_)
        if (st->handle) st->handle.destroy();
    routines_.clear();
    liveRoutines_.clear();
    invokes_.clear();
    auto teardown = [&](Scene& scene) {
        while (!scene.roots_.empty()) DestroyGameObjectNow(*scene.roots_.back());
    };
    teardown(*activeScene_);
    teardown(*persistentScene_);
    for (auto& st : routines_)
        if (st->handle) st->handle.destroy();
    routines_.clear();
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

void Engine::SetScreenSize(int w, int h) {
    if (w == screenWidth_ && h == screenHeight_) return;
    screenWidth_ = std::max(1, w);
    screenHeight_ = std::max(1, h);
    screenResized_.Invoke();
}

namespace {

// Keeps the list sorted by order; equal orders stay in the order they were added.
template <typename List, typename Fn>
std::uint64_t InsertByOrder(List& list, std::uint64_t id, Fn fn, int order) {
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

void Engine::RemoveSystem(SystemId id) {
    std::erase_if(earlySystems_, [id](const System& s) { return s.id == id; });
    std::erase_if(lateSystems_, [id](const System& s) { return s.id == id; });
    std::erase_if(drawSystems_, [id](const System& s) { return s.id == id; });
}

// ---- the frame ----

void Engine::Boot(const std::string& sceneName) {
    if (!registry_.Has(sceneName)) {
        Debug::LogError("Scene '" + sceneName + "' cannot be loaded: no scene of that name is registered in the app");
        return;
    }
    pendingScene_ = sceneName;
    LoadPendingScene();
}

void Engine::Frame(float realDeltaTime) {
    realDeltaTime = std::max(0.0f, realDeltaTime);
    input_.BeginFrame();

    TimeState& t = time_;
    ++t.frameCount;
    t.realtime += realDeltaTime;
    t.unscaledDeltaTime = std::min(realDeltaTime, t.maximumDeltaTime);
    t.deltaTime = t.unscaledDeltaTime * t.timeScale;
    t.unscaledTime += t.unscaledDeltaTime;
    t.time += t.deltaTime;
    t.smoothDeltaTime = t.frameCount == 1 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * 0.2f;

    RunStarts();
    for (std::size_t i = 0; i < earlySystems_.size(); ++i) earlySystems_[i].fn();
    RunUpdates(false);
    RunInvokes();
    RunRoutines(false);
    RunUpdates(true);
    for (std::size_t i = 0; i < lateSystems_.size(); ++i) lateSystems_[i].fn();
    for (std::size_t i = 0; i < drawSystems_.size(); ++i) drawSystems_[i].fn();
    RunRoutines(true);
    ProcessDestroys();
    prefs_.SaveIfDirty(t.realtime);
    if (!pendingScene_.empty()) LoadPendingScene();
    CompactLists();
}

void Engine::RunStarts() {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || c->started_ || !c->awoken_ || !c->wantsFrames_ || c->destroyPending()) continue;
        if (!c->gameObject_->activeInHierarchy() || !c->isEnabled() || c->gameObject_->destroyPending()) continue;
        c->started_ = true;
        c->Start();
    }
}

void Engine::RunUpdates(bool late) {
    std::size_t n = components_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || c->destroyPending()) continue;
        if (!c->gameObject_->activeInHierarchy() || !c->isEnabled() || c->gameObject_->destroyPending()) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

// ---- components and activation ----

void Engine::RegisterComponent(Component& c) {
    c.wantsFrames_ = dynamic_cast<Behaviour*>(&c) != nullptr;
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    if (buildDepth_ > 0) {
        pendingWake_.emplace_back(&c);
    } else if (c.gameObject_->activeInHierarchy()) {
        Wake(c);
    }
}

void Engine::UnregisterComponent(Component& c) {
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        components_[c.registryIndex_] = nullptr;
        componentsHaveGaps_ = true;
    }
}

void Engine::Wake(Component& c) {
    Ref<Component> alive(c);
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (alive && c.isEnabled() && c.gameObject_->activeInHierarchy()) c.OnEnable();
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        if (c && !c->awoken_ && c->gameObject_->activeInHierarchy()) Wake(*c);
    }
}

void Engine::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    if (!b.awoken_ || !b.gameObject_->activeInHierarchy()) return;
    if (enabled)
        b.OnEnable();
    else
        b.OnDisable();
}

void Engine::ActivateTree(GameObject& go) {
    // Flags are already set for the whole subtree; wake parents before children.
    Ref<GameObject> alive(go);
    if (!go.activeInHierarchy()) return;
    for (std::size_t i = 0; i < go.components_.size() && alive; ++i) {
        Component& c = *go.components_[i];
        if (!c.awoken_) {
            if (buildDepth_ > 0) continue;  // woken when the build closes
            Wake(c);
        } else if (c.isEnabled()) {
            c.OnEnable();
        }
    }
    for (std::size_t i = 0; alive && i < go.children_.size(); ++i) ActivateTree(*go.children_[i]);
}

void Engine::DeactivateTree(GameObject& go) {
    for (std::size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        if (auto* b = dynamic_cast<Behaviour*>(&c)) StopRoutines(*b, nullptr);
        if (c.awoken_ && c.isEnabled()) c.OnDisable();
    }
    // Children that were inactive themselves were already off.
    for (std::size_t i = 0; i < go.children_.size(); ++i)
        if (go.children_[i]->activeSelf_) DeactivateTree(*go.children_[i]);
}

// ---- destroying ----

void Engine::Destroy(Object& object, float delay) {
    if (delay > 0) {
        delayedDestroys_.push_back({object.anchor(), time_.time + delay});
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back(object.anchor());
}

void Engine::ProcessDestroys() {
    for (auto& d : delayedDestroys_) {
        if (d.anchor->object && time_.time + kTimeEpsilon >= d.at) {
            Destroy(*d.anchor->object, 0);
            d.anchor.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.anchor || !d.anchor->object; });
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!pendingDestroys_.empty()) {
        auto batch = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (auto& anchor : batch)
            if (anchor->object) DestroyNow(*anchor->object);
    }
}

void Engine::DestroyNow(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object))
        DestroyGameObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(&object))
        DestroyComponentNow(*c);
}

void Engine::DestroyGameObjectNow(GameObject& go) {
    Ref<GameObject> alive(go);
    std::vector<Ref<Component>> all;
    go.ForEachInTree([&](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) all.emplace_back(c.get());
    });
    for (auto& ref : all) {
        Component* c = ref.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            StopRoutines(*b, nullptr);
            CancelInvokes(*b, nullptr);
        }
        if (c->awoken_ && c->isEnabled() && c->gameObject_->activeInHierarchy()) c->OnDisable();
    }
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->awoken_) c->OnDestroy();
    for (auto& ref : all)
        if (Component* c = ref.get()) UnregisterComponent(*c);
    if (!alive) return;
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = go.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &go; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else if (go.scene_) {
        owned = go.scene_->Release(go);
    }
    owned.reset();
}

void Engine::DestroyComponentNow(Component& c) {
    if (dynamic_cast<Transform*>(&c)) {
        Debug::LogError("Destroying the transform of '" + c.gameObject_->name + "' is not allowed; destroy its object");
        c.destroyPending_ = false;
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        StopRoutines(*b, nullptr);
        CancelInvokes(*b, nullptr);
    }
    Ref<Component> alive(c);
    if (c.awoken_ && c.isEnabled() && c.gameObject_->activeInHierarchy()) c.OnDisable();
    if (alive && c.awoken_) c.OnDestroy();
    if (!alive) return;
    UnregisterComponent(c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistentScene_.get()) return;
    if (root->scene_) persistentScene_->Adopt(root->scene_->Release(*root));
}

// ---- scenes ----

void Engine::RequestSceneLoad(const std::string& name) {
    if (!registry_.Has(name)) {
        Debug::LogError("Scene '" + name + "' cannot be loaded: no scene of that name is registered in the app");
        return;
    }
    pendingScene_ = name;
}

void Engine::LoadPendingScene() {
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
    EndBuild();
}

// ---- routines ----

Coroutine Engine::StartRoutine(Behaviour& owner, Routine routine, const std::string& name) {
    if (!routine) return {};
    if (!owner.gameObject_->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + owner.gameObject_->name +
                        "' is inactive!");
        return {};
    }
    auto st = std::make_unique<RoutineState>();
    st->id = ++lastRoutineId_;
    st->handle = routine.Release();
    st->owner = &owner;
    st->name = name;
    st->handle.promise().state = st.get();
    RoutineState& ref = *st;
    liveRoutines_[ref.id] = &ref;
    routines_.push_back(std::move(st));
    Resume(ref);
    return Coroutine(ref.id);
}

void Engine::Resume(RoutineState& st) {
    st.wait = WaitKind::None;
    st.running = true;
    st.handle.resume();
    st.running = false;
    if (st.handle.done() || st.cancelled) FinishRoutine(st);
}

void Engine::FinishRoutine(RoutineState& st) {
    if (!st.handle) return;
    if (st.running) {
        // Stopped from inside its own step: the frame goes when the step ends.
        st.cancelled = true;
        return;
    }
    st.handle.destroy();
    st.handle = {};
    st.cancelled = true;
    std::uint64_t id = st.id;
    liveRoutines_.erase(id);
    // Whoever awaited this routine goes on at once.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& w = *routines_[i];
        if (w.handle && !w.cancelled && !w.running && w.wait == WaitKind::Routine && w.waitOn == id) Resume(w);
    }
}

void Engine::StopRoutine(std::uint64_t id) {
    auto it = liveRoutines_.find(id);
    if (it != liveRoutines_.end()) FinishRoutine(*it->second);
}

void Engine::StopRoutines(Behaviour& owner, const std::string* name) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        RoutineState& st = *routines_[i];
        if (st.owner == &owner && st.handle && (!name || st.name == *name)) FinishRoutine(st);
    }
}

void Engine::SetWait(RoutineState& st, WaitKind kind, double amount, std::uint64_t routineId) {
    st.wait = kind;
    st.setFrame = time_.frameCount;
    st.waitOn = routineId;
    st.endOfFrameTicket = endOfFramePasses_;
    if (kind == WaitKind::Seconds)
        st.until = time_.time + amount;
    else if (kind == WaitKind::Realtime)
        st.until = time_.realtime + amount;
}

void Engine::RunRoutines(bool endOfFrame) {
    if (endOfFrame) ++endOfFramePasses_;
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& st = *routines_[i];
        if (!st.handle || st.cancelled || st.running) continue;
        bool later = time_.frameCount > st.setFrame;
        bool ready = false;
        switch (st.wait) {
        case WaitKind::NextFrame: ready = !endOfFrame && later; break;
        case WaitKind::Seconds: ready = !endOfFrame && later && time_.time + kTimeEpsilon >= st.until; break;
        case WaitKind::Realtime: ready = !endOfFrame && later && time_.realtime + kTimeEpsilon >= st.until; break;
        case WaitKind::EndOfFrame: ready = endOfFrame && st.endOfFrameTicket < endOfFramePasses_; break;
        case WaitKind::Routine: ready = RoutineFinished(st.waitOn); break;
        case WaitKind::None: break;
        }
        if (ready) Resume(st);
    }
}

// ---- invokes ----

void Engine::AddInvoke(Behaviour& owner, const std::string& method, float delay, float rate) {
    if (!owner.HasMethod(method)) {
        Debug::LogError("Trying to Invoke method: " + owner.gameObject_->name + "." + method + " couldn't be called.");
        return;
    }
    invokes_.push_back({&owner, owner.anchor(), method, time_.time + std::max(0.0f, delay), rate > 0 ? rate : -1.0});
}

void Engine::CancelInvokes(Behaviour& owner, const std::string* method) {
    for (auto& inv : invokes_)
        if (inv.owner == &owner && (!method || inv.method == *method)) inv.cancelled = true;
}

bool Engine::HasInvoke(const Behaviour& owner, const std::string* method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& inv) {
        return !inv.cancelled && inv.owner == &owner && (!method || inv.method == *method);
    });
}

void Engine::RunInvokes() {
    std::size_t n = invokes_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Calls may add invokes, so the entry is re-read by index every time.
        while (!invokes_[i].cancelled && invokes_[i].anchor->object && invokes_[i].at <= time_.time + kTimeEpsilon) {
            Behaviour* owner = invokes_[i].owner;
            std::string method = invokes_[i].method;
            if (invokes_[i].rate > 0)
                invokes_[i].at += invokes_[i].rate;
            else
                invokes_[i].cancelled = true;
            owner->CallMethod(method);
        }
    }
}

void Engine::CompactLists() {
    std::erase_if(invokes_, [](const InvokeEntry& inv) { return inv.cancelled || !inv.anchor->object; });
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& st) { return !st->handle; });
    if (componentsHaveGaps_) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        componentsHaveGaps_ = false;
    }
}

// ---- facades ----

void Destroy(Object& object, float delay) { Engine::current().Destroy(object, delay); }
void DontDestroyOnLoad(GameObject& object) { Engine::current().DontDestroyOnLoad(object); }

namespace detail {
void SetWait(RoutineState* state, WaitKind kind, double amount, std::uint64_t routineId) {
    Engine::current().SetWait(*state, kind, amount, routineId);
}
bool RoutineFinished(std::uint64_t id) { return Engine::current().RoutineFinished(id); }
}  // namespace detail

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Debug::LogError("Exception in a routine");
    }
}

namespace SceneManager {
void LoadScene(const std::string& name) { Engine::current().RequestSceneLoad(name); }
Scene& GetActiveScene() { return Engine::current().activeScene(); }
const std::string& activeSceneName() { return Engine::current().activeScene().name(); }
Event<Scene&>& sceneLoaded() { return Engine::current().sceneLoaded(); }
}  // namespace SceneManager

}  // namespace engine
