// The catalogue: single live instance and the chosen letter.
#include "tracing/shapes_manager.h"

#include <string>

#include "core/instance_slot.h"
#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/service.h"

namespace {
struct SelectedShape : engine::Service {
    int id = 0;
    bool memory = false;
};
}  // namespace

int& ShapesManager::Shape::selectedShapeID() { return engine::service<SelectedShape>().id; }
bool& ShapesManager::Shape::memoryLevel() { return engine::service<SelectedShape>().memory; }

ShapesManager* ShapesManager::instance() { return app::InstanceOf<ShapesManager>().get(); }

void ShapesManager::Awake() {
    // Every catalogue names itself, also one about to go: the menus destroy the object named here.
    if (Root* root = Root::instance()) root->shapeManager = gameObject();
    auto& live = app::InstanceOf<ShapesManager>();
    // A live catalogue being destroyed this frame (a menu dropped it as this scene woke) gives way.
    if (live && live.get() != this && !live->gameObject().destroyPending()) {
        engine::Destroy(gameObject());
        return;
    }
    live = this;
    lastSelectedGroup = 0;
    engine::DontDestroyOnLoad(gameObject());
}

void ShapesManager::OnDestroy() {
    // A copy that gave way to the live catalogue hands the name back to it. Otherwise the
    // application object would name a dead copy, nothing would ever drop the live catalogue, and
    // the other set's album would show this set's letters.
    Root* root = Root::instance();
    auto& live = app::InstanceOf<ShapesManager>();
    if (root && live && live.get() != this && root->shapeManager.get() == &gameObject())
        root->shapeManager = live->gameObject();
}

ShapesManager::Shape* ShapesManager::GetCurrentShape() {
    int id = Shape::selectedShapeID();
    if (id < 0 || id >= static_cast<int>(shapes.size())) {
        engine::Debug::LogWarning("ShapesManager: no letter " + std::to_string(id) + " in a catalogue of " +
                                  std::to_string(shapes.size()));
        return nullptr;
    }
    return &shapes[static_cast<std::size_t>(id)];
}
