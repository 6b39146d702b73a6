// Instantiate: building a template's tree in one build.
#include "engine/core/template.h"

#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// Both Instantiate overloads go through one function that brackets creation, the template's
// builder, parenting and placement between BeginBuild and EndBuild, so the tree is in its final
// place when the build ends.
GameObject& Build(const Template& t, Transform* parent, bool worldPositionStays, const Vector3* position,
                  const Vector3* euler) {
    Engine& engine = Engine::current();
    EngineInternal::BeginBuild(engine);
    GameObject& go = GameObject::Create(t.name, nullptr);
    if (t.build) t.build(go);
    if (parent) go.transform().SetParent(parent, worldPositionStays);
    // World placement must follow SetParent, because both setters convert world values into local
    // ones through the parent of that moment.
    if (position) go.transform().SetPosition(*position);
    if (euler) go.transform().SetEulerAngles(*euler);
    EngineInternal::EndBuild(engine);
    return go;
}
}  // namespace

GameObject& Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    return Build(t, parent, worldPositionStays, nullptr, nullptr);
}

GameObject& Instantiate(const Template& t, Vector3 position, Vector3 eulerAngles, Transform* parent) {
    return Build(t, parent, false, &position, &eulerAngles);
}

}  // namespace engine
