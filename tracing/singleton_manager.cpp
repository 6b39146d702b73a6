// Creates missing shared objects from templates.
#include "tracing/singleton_manager.h"

#include "engine/core/game_object.h"

// Instantiates each template whose name no found object bears, so an object carried over from an
// earlier scene is not doubled.
void SingletonManager::InitManagers() {
    for (const engine::Template& t : values) {
        if (!t || engine::GameObject::Find(t.name)) continue;
        engine::Instantiate(t, engine::Vector3::zero(), engine::Vector3::zero());
    }
}
