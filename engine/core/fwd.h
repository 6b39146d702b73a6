// Declarations of the engine's object kinds, for headers that only name them by pointer or reference.
#pragma once

namespace engine {

class Behaviour;
class Component;
class Engine;
class GameObject;
class Object;
class Scene;
class SceneRegistry;
class Transform;
template <typename T>
class Ref;

}  // namespace engine
