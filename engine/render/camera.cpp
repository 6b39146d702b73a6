// Camera: the orthographic view and screen-to-world conversion.
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/input.h"

namespace engine {

namespace {

// The enabled cameras, in the order they were enabled; asked for several times a frame, so kept
// instead of searched for.
struct CameraList : Service {
    std::vector<Camera*> cameras;
};

CameraList& cameraList() { return Engine::current().service<CameraList>(); }

}  // namespace

Camera* Camera::main() {
    // The first match in enabling order wins, so of two tagged cameras the one enabled earlier is
    // used; switching a camera off and on again moves it to the back.
    for (Camera* c : cameraList().cameras)
        if (c->CompareTag("MainCamera") && c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}

void Camera::OnEnable() { cameraList().cameras.push_back(this); }

// The list holds plain pointers and owns nothing, so a camera has to leave it here before it is
// destroyed.
void Camera::OnDisable() { std::erase(cameraList().cameras, this); }

float Camera::aspect() const { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

Vector2 Camera::halfExtents() const { return {orthographicSize * aspect(), orthographicSize}; }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 half = halfExtents();
    Vector3 c = transform().position();
    // Maps 0..width to -1..1 across the view. On a 1600 x 900 screen with orthographicSize 5,
    // pixel x 1200 gives 0.5, and half.x is about 8.89, so the point lies about 4.44 units right
    // of the camera.
    float nx = screen.x / static_cast<float>(Screen::width()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(Screen::height()) * 2.0f - 1.0f;
    return {c.x + nx * half.x, c.y + ny * half.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 half = halfExtents();
    Vector3 c = transform().position();
    // The same mapping backwards, unclamped: a point outside the view gives a pixel position
    // outside the screen.
    float nx = (world.x - c.x) / half.x;
    float ny = (world.y - c.y) / half.y;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(Screen::width()), (ny + 1.0f) * 0.5f * static_cast<float>(Screen::height()),
            world.z};
}

}  // namespace engine
