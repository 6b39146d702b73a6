// Template: a named builder of an object tree, and Instantiate.
#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class Transform;

// A named builder of an object tree (what other engines call a prefab).
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds a fresh copy under `parent` (or as a root of the active scene); the copy's components
// wake once the whole tree is built and placed.
GameObject& Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
// The same at a world position and rotation.
GameObject& Instantiate(const Template& t, Vector3 position, Vector3 eulerAngles, Transform* parent = nullptr);

}  // namespace engine
