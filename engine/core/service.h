// Service and service<T>(): engine-scoped state of a subsystem, reached without the whole engine.
#pragma once
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Engine-scoped state of a subsystem (UI events, audio mixer, ...), made on first use.
class Service {
public:
    virtual ~Service() = default;
};

// The current engine's slot for a kind of service, empty until first use (engine.cpp).
std::unique_ptr<Service>& ServiceSlot(std::type_index kind);

template <typename T>
T& ServiceIn(std::unique_ptr<Service>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
}

// The current engine's T: the same object as Engine::current().service<T>().
template <typename T>
T& service() {
    return ServiceIn<T>(ServiceSlot(std::type_index(typeid(T))));
}

}  // namespace engine
