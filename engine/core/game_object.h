// GameObject: a node of the scene tree with its components.
#pragma once
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, a tag, an active flag, ordered children and components.
// The scene owns its root objects; an object owns its children and components.
class GameObject : public Object {
public:
    // Makes an object under `parent`, or a root of the active scene (the scene being built while a scene loads).
    static GameObject& Create(const std::string& name, Transform* parent = nullptr);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(const std::string& t) const { return tag == t; }
    Scene* scene() const;

    template <typename T>
    T& AddComponent();
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    // Self first, then depth-first through the children.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self, then the nearest ancestor.
    template <typename T>
    T* GetComponentInParent() const;

    void SendMessage(const std::string& method, const std::any& arg = {}) const;

    // Active objects only, across the loaded scenes.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    // Visits this object and every descendant, depth-first, parents before children.
    template <typename F>
    void ForEachInTree(F&& fn, bool includeInactive = true);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    explicit GameObject(std::string name);

    void AttachComponent(std::unique_ptr<Component> c);
    void ReplaceTransform(std::unique_ptr<Transform> t);
    void RefreshActiveInHierarchy(bool parentActive);

    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
};

template <typename T>
T& GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    if constexpr (std::is_base_of_v<Transform, T>) {
        // A specialised transform takes the place of the plain one, keeping its placement.
        ReplaceTransform(std::move(owned));
    } else {
        AttachComponent(std::move(owned));
    }
    return ref;
}

template <typename T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->ForEachInTree(
        [&](GameObject& go) {
            for (auto& c : go.components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        },
        includeInactive);
    return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->parent_)
        if (auto* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename F>
void GameObject::ForEachInTree(F&& fn, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    fn(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInTree(fn, includeInactive);
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
