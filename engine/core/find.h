// Finding components by kind across the loaded scenes.
#pragma once
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {

// The first component of that kind on an active object, in creation order.
template <typename T>
T* FindObjectOfType() {
    for (Component* c : Engine::current().components())
        if (c && c->gameObject().activeInHierarchy() && !c->destroyPending())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : Engine::current().components())
        if (c && c->gameObject().activeInHierarchy() && !c->destroyPending())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
