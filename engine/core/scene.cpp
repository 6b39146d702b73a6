// Scene and SceneRegistry: root objects of a scene, builders by name.
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

// Keeps the root objects of a scene in an owning list: Adopt takes a tree in and points it at this
// scene, Release hands it back with that pointer cleared.
Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void Scene::Adopt(std::unique_ptr<GameObject> root) {
    root->scene_ = this;
    root->parent_ = nullptr;
    roots_.push_back(std::move(root));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& p) { return p.get() == &root; });
    // Null tells the caller that this scene does not own the object as a root.
    if (it == roots_.end()) return nullptr;
    auto owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

}  // namespace engine
