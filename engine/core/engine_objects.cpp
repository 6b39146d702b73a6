// The Engine's objects: the component registry, waking and activation, and destroying.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

// ---- components and activation ----

void Engine::RegisterComponent(Component& c) {
    // Only behaviours get this flag. RunStarts needs it, and the updates need started_, so other
    // components are never called in the frame loops.
    c.wantsFrames_ = dynamic_cast<Behaviour*>(&c) != nullptr;
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    if (buildDepth_ > 0) {
        // Kept as a Ref, since the component may be destroyed before the build closes. One on an
        // inactive object outside a build is left for ActivateTree to wake.
        pendingWake_.emplace_back(&c);
    } else if (c.gameObject_->activeInHierarchy()) {
        Wake(c);
    }
}

void Engine::UnregisterComponent(Component& c) {
    // The slot must still hold this very component, which makes a second call harmless.
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        // Leaves a gap instead of erasing, because a frame loop may be walking the list by index;
        // CompactLists closes it later.
        components_[c.registryIndex_] = nullptr;
        componentsHaveGaps_ = true;
    }
}

void Engine::Wake(Component& c) {
    Ref<Component> alive(c);
    if (!c.awoken_) {
        // Set before the call, so that an Awake which switches its own object off and on does not
        // run a second time.
        c.awoken_ = true;
        c.Awake();
    }
    // Awake may have destroyed or disabled the component or switched its object off, so all three
    // are checked again.
    if (alive && c.isEnabled() && c.gameObject_->activeInHierarchy()) c.OnEnable();
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Moved out first, so that a build opened by one of these Awake calls collects into a fresh
    // list.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending) {
        Component* c = ref.get();
        // An earlier Awake in this loop may have woken this one already. Those on inactive objects
        // stay asleep until ActivateTree reaches them.
        if (c && !c->awoken_ && c->gameObject_->activeInHierarchy()) Wake(*c);
    }
}

void Engine::SetBehaviourEnabled(Behaviour& b, bool enabled) {
    // Nothing to call yet: Wake or ActivateTree looks at the enabled state when the time comes.
    if (!b.awoken_ || !b.gameObject_->activeInHierarchy()) return;
    if (enabled)
        b.OnEnable();
    else
        b.OnDisable();
}

void Engine::ActivateTree(GameObject& go) {
    // Flags are already set for the whole subtree; wake parents before children.
    Ref<GameObject> alive(go);
    // Stops at children that are switched off themselves, and when a handler has switched the
    // object off again.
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
        // Deactivating ends the routines but leaves the invokes in place; StopTimedWork ends both.
        if (auto* b = dynamic_cast<Behaviour*>(&c)) routines_->StopAll(*b, nullptr);
        if (c.awoken_ && c.isEnabled()) c.OnDisable();
    }
    // Children that were inactive themselves were already off.
    for (std::size_t i = 0; i < go.children_.size(); ++i)
        if (go.children_[i]->activeSelf_) DeactivateTree(*go.children_[i]);
}

// ---- destroying ----

void Engine::StopTimedWork(Behaviour& b) {
    routines_->StopAll(b, nullptr);
    invokes_->Cancel(b, nullptr);
}

void Engine::Destroy(Object& object, float delay) {
    if (delay > 0) {
        // The object is not marked as pending yet. The anchor shows whether it still exists when
        // the time comes.
        delayedDestroys_.push_back({object.anchor(), time_.time + delay});
        return;
    }
    // A repeated call in the same frame changes nothing.
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back(object.anchor());
}

void Engine::ProcessDestroys() {
    for (auto& d : delayedDestroys_) {
        // The tolerance absorbs rounding in the summed clock: a destroy set for 5 runs at
        // 4.9999999995.
        if (d.anchor->object && time_.time + kTimeEpsilon >= d.at) {
            // With no delay this only queues the object, so the list being walked here does not
            // change.
            Destroy(*d.anchor->object, 0);
            d.anchor.reset();
        }
    }
    std::erase_if(delayedDestroys_, [](const PendingDestroy& d) { return !d.anchor || !d.anchor->object; });
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    while (!pendingDestroys_.empty()) {
        // Handlers append to the emptied member while this batch is walked. An object that went
        // with its parent earlier in the batch has a null anchor target and is skipped.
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
    // Collected before any handler runs, since handlers may change the tree; the Ref of a
    // component that is gone reads as null.
    std::vector<Ref<Component>> all;
    go.ForEachInTree([&](GameObject& o) {
        o.destroyPending_ = true;
        for (auto& c : o.components_) all.emplace_back(c.get());
    });
    // The whole tree gets OnDisable before the first OnDestroy, and nothing is freed by these
    // loops themselves, so handlers can still reach the other components.
    for (auto& ref : all) {
        Component* c = ref.get();
        if (!c) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c)) StopTimedWork(*b);
        if (c->awoken_ && c->isEnabled() && c->gameObject_->activeInHierarchy()) c->OnDisable();
    }
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->awoken_) c->OnDestroy();
    for (auto& ref : all)
        if (Component* c = ref.get()) UnregisterComponent(*c);
    // A handler may already have destroyed this object by another path.
    if (!alive) return;
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = go.parent_) {
        auto& siblings = parent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &go; });
        if (it != siblings.end()) {
            // Ownership is taken out before the slot is erased, so the parent's list is in order
            // again when the destructors run below.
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
        // Takes back the mark set by Destroy; with it the transform would count as going away for
        // good.
        c.destroyPending_ = false;
        return;
    }
    if (auto* b = dynamic_cast<Behaviour*>(&c)) StopTimedWork(*b);
    Ref<Component> alive(c);
    if (c.awoken_ && c.isEnabled() && c.gameObject_->activeInHierarchy()) c.OnDisable();
    if (alive && c.awoken_) c.OnDestroy();
    if (!alive) return;
    UnregisterComponent(c);
    auto& list = c.gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // The list owns the component, so this deletes it and c must not be used afterwards.
    if (it != list.end()) list.erase(it);
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // Only a root belongs directly to a scene, so the whole tree moves with it, even when called
    // on a child.
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == persistentScene_.get()) return;
    if (root->scene_) persistentScene_->Adopt(root->scene_->Release(*root));
}

}  // namespace engine
