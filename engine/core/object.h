// Object: the base of game objects and components, with its anchor for Refs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; cleared when the object dies, so refs read null.
struct Anchor {
    Object* object = nullptr;
};

// Base of everything that lives in the engine world: game objects and components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::int64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

    // True from Destroy() until the object is gone at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

private:
    friend class Engine;
    friend class GameObject;
    std::int64_t id_;
    std::shared_ptr<Anchor> anchor_;
    bool destroyPending_ = false;
};

}  // namespace engine
