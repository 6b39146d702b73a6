// InstanceSlot: the per-engine slot of a persistent manager's `instance`.
#pragma once
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/service.h"

namespace app {

// Where a persistent manager keeps its single live instance. The slot belongs to the running
// engine, so a fresh engine (a new run, a new test) starts with no instance.
template <typename T>
struct InstanceSlot : engine::Service {
    engine::Ref<T> live;
};

template <typename T>
engine::Ref<T>& InstanceOf() {
    return engine::service<InstanceSlot<T>>().live;
}

// The first of a persistent manager's copies becomes the live one and survives scene loads; a
// copy that arrives with a later scene destroys its object. True when `self` is the live one.
template <typename T>
bool ClaimPersistentInstance(T& self) {
    auto& live = InstanceOf<T>();
    if (live && live.get() != &self) {
        engine::Destroy(self.gameObject());
        return false;
    }
    live = &self;
    engine::DontDestroyOnLoad(self.gameObject());
    return true;
}

}  // namespace app
