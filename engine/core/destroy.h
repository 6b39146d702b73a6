// Destroy and DontDestroyOnLoad: ending an object's life, or keeping it across scene loads.
#pragma once
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Object;

// Destroys at the end of the frame, or after `delay` seconds of game time.
void Destroy(Object& object, float delay = 0);
template <typename T>
void Destroy(const Ref<T>& ref, float delay = 0) {
    if (ref) Destroy(*ref.get(), delay);
}
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
