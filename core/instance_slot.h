// InstanceSlot: the per-engine slot of a persistent manager's `instance`.
#pragma once
#include "engine/core/engine.h"
#include "engine/core/ref.h"

namespace app {

// Where a persistent manager keeps its single live instance. The slot belongs to the running
// engine, so a fresh engine (a new run, a new test) starts with no instance.
template <typename T>
struct InstanceSlot : engine::Service {
    engine::Ref<T> live;
};

template <typename T>
engine::Ref<T>& InstanceOf() {
    return engine::Engine::current().service<InstanceSlot<T>>().live;
}

}  // namespace app
