#include "engine/render/camera.h"

#include "engine/core/find.h"
#include "engine/core/input.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 half = halfExtents();
    Vector3 c = transform().position();
    float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    return {c.x + nx * half.x, c.y + ny * half.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 half = halfExtents();
    Vector3 c = transform().position();
    float nx = (world.x - c.x) / half.x;
    float ny = (world.y - c.y) / half.y;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(Screen::width()), (ny + 1.0f) * 0.5f * static_cast<float>(Screen::height()),
            world.z};
}

}  // namespace engine
