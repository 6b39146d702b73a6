// Ref<T>: a weak handle to an engine object that reads null once it is destroyed.
#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// A weak handle to an engine object: reads as null once the object is destroyed.
// Two refs are equal when they name the same object (or both name nothing live).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : anchor_(object ? object->anchor() : nullptr) {}
    Ref(T& object) : anchor_(object.anchor()) {}
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : anchor_(other.anchor_) {}

    T* get() const {
        if (!anchor_ || !anchor_->object) return nullptr;
        return static_cast<T*>(anchor_->object);
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // A ref of another kind to the same object, null when the object is not of that kind.
    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

    void Reset() { anchor_.reset(); }

private:
    template <typename U>
    friend class Ref;
    std::shared_ptr<Anchor> anchor_;
};

}  // namespace engine
