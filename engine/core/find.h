// Finding components by kind across the loaded scenes.
#pragma once
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

// The current engine's components in creation order; a destroyed one leaves a null entry (engine.cpp).
const std::vector<Component*>& RegisteredComponents();

// The first component of that kind on an active object, in creation order.
template <typename T>
T* FindObjectOfType() {
    for (Component* c : RegisteredComponents())
        if (c && c->gameObject().activeInHierarchy() && !c->destroyPending())
            if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (Component* c : RegisteredComponents())
        if (c && c->gameObject().activeInHierarchy() && !c->destroyPending())
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

}  // namespace engine
