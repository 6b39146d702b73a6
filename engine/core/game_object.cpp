// GameObject: creating, activating, components, finding by name and tag, messages.
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/scene.h"

namespace engine {

// Creates objects, switches them on and off, and searches for them in the loaded scenes. Create
// first gives the object to its parent or target scene and only then attaches the transform,
// because registering a component may wake it at once and Awake should find the object in its
// place. SetActive settles the flags of the whole subtree before the engine calls any handler.
GameObject::GameObject(std::string n) : name(std::move(n)) {}

// Popping one at a time fixes the order of destruction, which clearing the vector would leave
// open.
GameObject::~GameObject() {
    // Children first, then components in reverse order of adding.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    Engine& engine = Engine::current();
    std::unique_ptr<GameObject> owned(new GameObject(name));
    GameObject& go = *owned;
    if (parent) {
        GameObject& p = parent->gameObject();
        go.parent_ = &p;
        // Under an inactive parent the object starts inactive, so its components are registered
        // but not woken.
        go.activeInHierarchy_ = p.activeInHierarchy_;
        p.children_.push_back(std::move(owned));
    } else {
        engine.targetScene().Adopt(std::move(owned));
    }
    auto t = std::make_unique<Transform>();
    go.transform_ = t.get();
    go.AttachComponent(std::move(t));
    return go;
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    c->gameObject_ = this;
    Component& ref = *c;
    // Stored before it is registered, so an Awake that runs at once can already find it with
    // GetComponent.
    components_.push_back(std::move(c));
    Engine::current().RegisterComponent(ref);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Engine& engine = Engine::current();
    Transform* old = transform_;
    t->gameObject_ = this;
    // The old transform is copied and unregistered while it still exists; the assignment to
    // components_[0] deletes it, and references to it taken earlier end there.
    t->CopyPlacementFrom(*old);
    engine.UnregisterComponent(*old);
    transform_ = t.get();
    Component& ref = *t;
    components_[0] = std::move(t);  // the transform is always the first component
    engine.RegisterComponent(ref);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    // A child's own flag survives its parent's: with the parent off, a child with activeSelf_ true
    // is inactive, and it comes back when the parent does.
    activeInHierarchy_ = activeSelf_ && parentActive;
    for (auto& c : children_) c->RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    bool was = activeInHierarchy_;
    activeSelf_ = value;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
    // Under an inactive parent only the object's own flag changes, and no handler runs.
    if (was == activeInHierarchy_) return;
    Engine& engine = Engine::current();
    if (activeInHierarchy_)
        engine.ActivateTree(*this);
    else
        engine.DeactivateTree(*this);
}

void GameObject::SendMessage(const std::string& method, const std::any& arg) const {
    auto behaviours = GetComponents<Behaviour>();
    // Refs instead of plain pointers, because a called method may destroy a behaviour further down
    // the list.
    std::vector<Ref<Behaviour>> refs(behaviours.begin(), behaviours.end());
    for (auto& b : refs)
        if (b) b->CallMethod(method, arg);
}

namespace {
template <typename F>
GameObject* FindFirst(F&& match) {
    // The active scene is searched before the persistent one, so its match wins.
    for (Scene* scene : EngineInternal::LoadedScenes(Engine::current())) {
        for (auto& root : scene->roots()) {
            GameObject* found = nullptr;
            root->ForEachInTree(
                [&](GameObject& go) {
                    // The walk cannot stop early, so the check on found keeps the first match in
                    // depth-first order.
                    if (!found && !go.destroyPending() && match(go)) found = &go;
                },
                false);
            if (found) return found;
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    return FindFirst([&](GameObject& go) { return go.name == name; });
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](GameObject& go) { return go.tag == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : EngineInternal::LoadedScenes(Engine::current()))
        for (auto& root : scene->roots())
            root->ForEachInTree(
                [&](GameObject& go) {
                    // Objects waiting to be destroyed are left out, as in FindFirst. With no match
                    // the result is empty.
                    if (go.tag == tag && !go.destroyPending()) out.push_back(&go);
                },
                false);
    return out;
}

}  // namespace engine
