// SceneQuery: objects by name or picture and where they are on screen.
#include "engine/platform/script/scene_query.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/engine_internal.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::SceneQuery {

namespace {

bool Shows(const SpritePtr& sprite, const std::string& name) {
    return sprite && (sprite->name == name || sprite->texture == name);
}

}  // namespace

GameObject* FindActive(const std::string& name) { return GameObject::Find(name); }

bool Exists(const std::string& name) {
    bool found = false;
    for (Scene* scene : EngineInternal::LoadedScenes(Engine::current())) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            root->ForEachInTree([&](GameObject& go) { found = found || go.name == name; });
            if (found) return true;
        }
    }
    return false;
}

GameObject* FindShowingSprite(const std::string& spriteName) {
    for (Component* c : Engine::current().components()) {
        if (!c || c->destroyPending() || !c->isEnabled() || !c->gameObject().activeInHierarchy()) continue;
        if (auto* image = dynamic_cast<Image*>(c); image && Shows(image->sprite, spriteName)) return &c->gameObject();
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c); sr && Shows(sr->sprite, spriteName)) return &c->gameObject();
    }
    return nullptr;
}

Vector2 WorldToScreen(Vector2 world) {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
    // The draw list's default view: centred on the origin, half-height 5.
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float pixelsPerUnit = h / 10.0f;
    return {w / 2 + world.x * pixelsPerUnit, h / 2 + world.y * pixelsPerUnit};
}

Vector2 ScreenCentre(const GameObject& go) {
    if (auto* rt = dynamic_cast<const RectTransform*>(&go.transform())) {
        std::array<Vector3, 4> corners;
        rt->GetWorldCorners(corners);
        Vector2 mid = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;
        return WorldToScreen(mid);
    }
    return WorldToScreen(go.transform().position());
}

Vector2 CanvasToScreen(Vector2 canvas) {
    Vector2 size = Canvas::CanvasSize();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (size.x <= 0 || size.y <= 0) return canvas;
    return {canvas.x / size.x * w, canvas.y / size.y * h};
}

Vector2 ScreenToCanvas(Vector2 screen) {
    Vector2 size = Canvas::CanvasSize();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (size.x <= 0 || size.y <= 0 || w <= 0 || h <= 0) return screen;
    return {screen.x / w * size.x, screen.y / h * size.y};
}

}  // namespace engine::SceneQuery
