// Scene, SceneRegistry and the SceneManager facade.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class GameObject;

// The root objects of one loaded scene, owned.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    void Adopt(std::unique_ptr<GameObject> root);
    std::unique_ptr<GameObject> Release(GameObject& root);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scene names and the builder functions that make their objects.
class SceneRegistry {
public:
    void Register(const std::string& name, SceneBuilder builder) { builders_[name] = std::move(builder); }
    bool Has(const std::string& name) const { return builders_.count(name) > 0; }
    const SceneBuilder* Get(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& [n, b] : builders_) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, SceneBuilder> builders_;
};

namespace SceneManager {
// Takes effect at the end of the frame; an unknown name logs an error and changes nothing.
void LoadScene(const std::string& name);
Scene& GetActiveScene();
const std::string& activeSceneName();
Event<Scene&>& sceneLoaded();
}  // namespace SceneManager

}  // namespace engine
